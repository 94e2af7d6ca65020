#pragma once
#include <memory>

#include "gfx/device.h"

// The Direct3D 8 object of d3d8.dll, loaded at run time. Null when the DLL,
// its Direct3DCreate8 entry or the object is missing.
std::unique_ptr<gfx::Direct3D> createDirect3D8();
