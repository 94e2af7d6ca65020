/*
 * Reads the system's high-resolution counter and its millisecond timer.
 */
#include "platform/win32/win32_clock.h"

#include <windows.h>
#include <mmsystem.h>

bool Win32Clock::queryPerformanceFrequency(std::int64_t& ticksPerSecond) {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency)) return false;
    ticksPerSecond = frequency.QuadPart;
    return true;
}

std::int64_t Win32Clock::queryPerformanceCounter() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// The 32-bit count wraps to 0 after about 49.7 days, so compare times by unsigned subtraction.
std::uint32_t Win32Clock::milliseconds() { return timeGetTime(); }
