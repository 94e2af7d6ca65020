#pragma once
#include "core/clock.h"

// Both clocks over CLOCK_MONOTONIC: nanosecond ticks, and milliseconds that
// wrap after 49 days as timeGetTime's do.
class LinuxClock : public Clock {
public:
    bool queryPerformanceFrequency(std::int64_t& ticksPerSecond) override;
    std::int64_t queryPerformanceCounter() override;
    std::uint32_t milliseconds() override;
};
