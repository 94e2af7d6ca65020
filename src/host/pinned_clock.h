#pragma once
#include <cstdint>
#include <optional>

#include "core/clock.h"

// A clock for pictures of one chosen moment of a flight. It moves only from
// frame to frame, by a fixed step, so two runs see the same times: it holds a
// short run-up before the moment (while the flight catches up one segment a
// frame), plays the run-up (so the dust and the panel are as a flight leaves
// them), then stands at the moment. Its first reading, the frame timer's start,
// is 0.
class PinnedClock : public Clock {
public:
    static constexpr double stepSeconds = 0.05;
    static constexpr double runUpSeconds = 8.0;
    // A path has at most 200 keys; the flight sets up one segment a frame.
    static constexpr std::uint32_t holdFrames = 200;

    explicit PinnedClock(double momentSeconds);

    bool queryPerformanceFrequency(std::int64_t& ticksPerSecond) override;
    std::int64_t queryPerformanceCounter() override;
    std::uint32_t milliseconds() override;

    // Moves to the reading of the next frame.
    void nextFrame();
    // For a flight made anew from the current reading (after a device reset):
    // the run-up plays again, to the same moment of the new flight.
    void startAgain();
    // True once the readings have reached the moment and stay there.
    bool standing() const { return reading_ == origin_ + moment_; }

private:
    std::int64_t readingOfFrame(std::uint64_t frame) const;

    std::int64_t moment_;  // microseconds
    std::int64_t runUpStart_;
    std::int64_t origin_ = 0;  // the reading the flight starts from
    std::uint64_t frame_ = 0;
    std::int64_t reading_ = 0;
};

// The moment named by the text of the pinning variable, in seconds: a plain
// decimal number from 0 to a day. Anything else pins nothing, so the saver runs
// on the real clock.
std::optional<double> pinnedMomentFromText(const char* text);
