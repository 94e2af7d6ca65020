/*
 * Computes clock readings from a frame count instead of real time. Each new frame works its
 * reading out afresh in whole microseconds, so rounding does not build up, and both the counter
 * and the milliseconds are taken from that one stored reading.
 */
#include "host/pinned_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr std::int64_t ticksPerSecond = 1000000;
constexpr double longestMomentSeconds = 86400.0;

std::int64_t ticksOf(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * ticksPerSecond));
}
}  // namespace

// Moments under eight seconds start their run-up at 0. moment_ must be declared before
// runUpStart_, which is computed from it.
PinnedClock::PinnedClock(double momentSeconds)
    : moment_(ticksOf(momentSeconds)),
      runUpStart_(std::max<std::int64_t>(0, moment_ - ticksOf(runUpSeconds))) {}

bool PinnedClock::queryPerformanceFrequency(std::int64_t& frequency) {
    frequency = ticksPerSecond;
    return true;
}

std::int64_t PinnedClock::queryPerformanceCounter() { return reading_; }

std::uint32_t PinnedClock::milliseconds() {
    return static_cast<std::uint32_t>(reading_ / (ticksPerSecond / 1000));
}

void PinnedClock::nextFrame() {
    ++frame_;
    reading_ = readingOfFrame(frame_);
}

void PinnedClock::startAgain() {
    origin_ = reading_;
    frame_ = 0;
}

// For a moment of 20 s, frames up to 200 read 12 s, frame 201 reads 12.05 s, and from frame 360 on
// it stays at 20 s.
std::int64_t PinnedClock::readingOfFrame(std::uint64_t frame) const {
    if (frame <= holdFrames) return origin_ + runUpStart_;
    const std::uint64_t steps = frame - holdFrames;
    const std::int64_t played = ticksOf(stepSeconds) * static_cast<std::int64_t>(
                                                           std::min<std::uint64_t>(steps, 1u << 30));
    return origin_ + std::min(moment_, runUpStart_ + played);
}

std::optional<double> pinnedMomentFromText(const char* text) {
    if (!text || !*text) return std::nullopt;
    const char* digits = text;
    bool seenDigit = false, seenPoint = false;
    for (; *digits; ++digits) {
        if (*digits >= '0' && *digits <= '9') {
            seenDigit = true;
        } else if (*digits == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    const double seconds = std::strtod(text, nullptr);
    // The scan has ruled out signs and exponents, so only the upper limit is left to test.
    if (!(seconds <= longestMomentSeconds)) return std::nullopt;
    return seconds;
}
