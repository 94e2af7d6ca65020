#pragma once
#include <windows.h>

#include <memory>
#include <type_traits>

// d3d8.dll stays loaded while any object made from it lives: every wrapper
// holds a share, and the last one to go frees the library.
using Direct3D8Library = std::shared_ptr<std::remove_pointer_t<HMODULE>>;
