#pragma once
#include <cstdint>

#include "core/clock.h"

// The process's clock service. The first query chooses the source for good:
// the performance counter when the system has one, else the millisecond clock.
class FrameTimer {
public:
    enum class Command { Start = 1, Absolute = 4, Application = 5, Elapsed = 6 };

    explicit FrameTimer(Clock& clock) : clock_(clock) {}

    // Seconds: 0 for Start, the clock reading for Absolute, time since Start for
    // Application, time since the previous Elapsed (or Start) for Elapsed.
    double operator()(Command command);

    // The millisecond clock itself, whichever source the commands use.
    std::uint32_t milliseconds() { return clock_.milliseconds(); }

private:
    // A reading of the chosen source: counter ticks, or milliseconds.
    std::int64_t now();
    double toSeconds(std::int64_t reading) const;
    void chooseSource();

    Clock& clock_;
    bool sourceChosen_ = false;
    bool counterAvailable_ = false;
    std::int64_t ticksPerSecond_ = 0;
    std::int64_t base_ = 0;
    std::int64_t last_ = 0;
};
