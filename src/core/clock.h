#pragma once
#include <cstdint>

// The two clocks of the platform: the high-resolution performance counter and
// the millisecond clock (timeGetTime).
class Clock {
public:
    virtual ~Clock() = default;
    // False when the system has no performance counter.
    virtual bool queryPerformanceFrequency(std::int64_t& ticksPerSecond) = 0;
    virtual std::int64_t queryPerformanceCounter() = 0;
    virtual std::uint32_t milliseconds() = 0;
};
