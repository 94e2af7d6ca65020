#pragma once
#include <cstdint>

// Opaque platform handles. The portable code only stores and compares them;
// the Win32 binding converts them to HWND, HMONITOR and HINSTANCE.
using WindowHandle = std::uintptr_t;
using MonitorHandle = std::uintptr_t;
using ModuleHandle = std::uintptr_t;
