#pragma once
#include <cstdint>

#include "core/handles.h"

// The current size of a window the device draws in, as the window system
// last heard it, so the device needs no round trip to the server per frame.
class DrawableSizes {
public:
    virtual bool drawableSize(WindowHandle window, std::uint32_t& width,
                              std::uint32_t& height) = 0;

protected:
    ~DrawableSizes() = default;
};
