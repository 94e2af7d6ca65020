/*
 * Serves read-only resource bytes that stay valid while the module is loaded, so callers need not
 * release them.
 */
#pragma once
#include <windows.h>

#include "core/resource_library.h"

// Resources of the program's own module.
class Win32ResourceLibrary : public ResourceLibrary {
public:
    explicit Win32ResourceLibrary(HINSTANCE instance) : instance_(instance) {}
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override;

private:
    HINSTANCE instance_;
};
