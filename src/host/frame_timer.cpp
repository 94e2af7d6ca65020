/*
 * Turns one raw reading per command into seconds. Start sets both reference points, while Elapsed
 * moves only its own, so frame steps can be measured without disturbing the time since Start.
 */
#include "host/frame_timer.h"

double FrameTimer::operator()(Command command) {
    if (!sourceChosen_) chooseSource();
    const std::int64_t reading = now();
    switch (command) {
        case Command::Start:
            base_ = reading;
            last_ = reading;
            return 0.0;
        case Command::Absolute:
            return toSeconds(reading);
        case Command::Application:
            // Subtracted as integers before the conversion, so a large counter value costs the
            // difference no precision.
            return toSeconds(reading - base_);
        case Command::Elapsed: {
            const std::int64_t previous = last_;
            last_ = reading;
            return toSeconds(reading - previous);
        }
    }
    return 0.0;
}

void FrameTimer::chooseSource() {
    // A frequency of zero also selects the millisecond clock, since toSeconds divides by it.
    counterAvailable_ = clock_.queryPerformanceFrequency(ticksPerSecond_) && ticksPerSecond_ > 0;
    sourceChosen_ = true;
}

std::int64_t FrameTimer::now() {
    return counterAvailable_ ? clock_.queryPerformanceCounter()
                             : static_cast<std::int64_t>(clock_.milliseconds());
}

double FrameTimer::toSeconds(std::int64_t reading) const {
    if (counterAvailable_)
        return static_cast<double>(reading) / static_cast<double>(ticksPerSecond_);
    return static_cast<double>(reading) * 0.001;
}
