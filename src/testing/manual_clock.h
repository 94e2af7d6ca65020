#pragma once
#include <cstdint>

#include "core/clock.h"

// A clock that moves only when told to; used by the tests and benchmarks.
class ManualClock : public Clock {
public:
    bool hasCounter = true;
    std::int64_t ticksPerSecond = 1000000;
    std::int64_t counter = 0;
    std::uint32_t millisecondCount = 0;

    bool queryPerformanceFrequency(std::int64_t& frequency) override {
        if (!hasCounter) return false;
        frequency = ticksPerSecond;
        return true;
    }
    std::int64_t queryPerformanceCounter() override { return counter; }
    std::uint32_t milliseconds() override { return millisecondCount; }

    // Moves both clocks on by the given number of seconds.
    void advance(double seconds) {
        counter += static_cast<std::int64_t>(seconds * static_cast<double>(ticksPerSecond));
        millisecondCount += static_cast<std::uint32_t>(seconds * 1000.0);
    }
};
