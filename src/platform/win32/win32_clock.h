/*
 * Declares the system clock, which keeps no state and asks Windows on each call.
 */
#pragma once
#include "core/clock.h"

// The performance counter and timeGetTime.
class Win32Clock : public Clock {
public:
    bool queryPerformanceFrequency(std::int64_t& ticksPerSecond) override;
    std::int64_t queryPerformanceCounter() override;
    std::uint32_t milliseconds() override;
};
