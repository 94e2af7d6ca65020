/*
 * Checks a clock that brings the scene to one chosen moment and stops there, so the same picture
 * can be drawn each time. The text for the moment is parsed first; the clock then holds at the
 * start of a run-up, steps once per frame and stands. Later tests put the clock into a host and
 * count frames until it writes its debug line, also after a device reset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "host/pinned_clock.h"
#include "testing/host_fakes.h"

namespace {

struct MomentText {
    const char* text;
    std::optional<double> seconds;
};

TEST(PinnedClock, TakesOnlyAPlainNumberOfSecondsUpToADay) {
    // A day is 86400 seconds and is itself allowed. A digit on one side of the point is enough,
    // but a lone point is not. Signs, exponents and spaces are refused, though strtod would take
    // "-1", "1e3" and " 5".
    const MomentText cases[] = {
        {"42", 42.0},        {"12.5", 12.5},  {"0", 0.0},          {"86400", 86400.0},
        {".5", 0.5},         {"7.", 7.0},     {nullptr, std::nullopt}, {"", std::nullopt},
        {"-1", std::nullopt}, {"1e3", std::nullopt}, {"abc", std::nullopt},
        {"12.5.1", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt},
        {".", std::nullopt}, {"86400.5", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
    };
    for (const MomentText& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(unset)");
        EXPECT_EQ(pinnedMomentFromText(c.text), c.seconds);
    }
}

// The application times a frame timer on the clock gives for frames 1 to count.
std::vector<double> applicationTimes(PinnedClock& clock, int count) {
    FrameTimer timer(clock);
    timer(FrameTimer::Command::Start);
    std::vector<double> times;
    for (int frame = 1; frame <= count; ++frame) {
        // Stepped before the reading, so times[0] belongs to frame 1 and times[n] to frame n + 1.
        clock.nextFrame();
        times.push_back(timer(FrameTimer::Command::Application));
    }
    return times;
}

TEST(PinnedClock, HoldsTheRunUpStartThenStepsToTheMomentAndStands) {
    PinnedClock clock(42.0);
    // The cast truncates, so the indices below need the run-up to be a whole number of steps.
    const int runUpFrames = static_cast<int>(PinnedClock::runUpSeconds / PinnedClock::stepSeconds);
    const int hold = static_cast<int>(PinnedClock::holdFrames);
    const std::vector<double> times = applicationTimes(clock, hold + runUpFrames + 5);

    EXPECT_DOUBLE_EQ(times.front(), 42.0 - PinnedClock::runUpSeconds);
    EXPECT_DOUBLE_EQ(times[hold - 1], 42.0 - PinnedClock::runUpSeconds) << "still catching up";
    // Index hold is the first frame after the hold, one step in. The moment is reached after
    // runUpFrames steps, at index hold + runUpFrames - 1, and the five extra frames show that it
    // stays.
    EXPECT_DOUBLE_EQ(times[hold], 42.0 - PinnedClock::runUpSeconds + PinnedClock::stepSeconds);
    EXPECT_LT(times[hold + runUpFrames - 2], 42.0);
    EXPECT_DOUBLE_EQ(times[hold + runUpFrames - 1], 42.0);
    EXPECT_DOUBLE_EQ(times.back(), 42.0);
    EXPECT_TRUE(clock.standing());
    EXPECT_EQ(clock.milliseconds(), 42000u) << "the dust's seeds follow the frames too";
}

TEST(PinnedClock, AMomentInsideTheRunUpStartsAtTheBeginningOfTheFlight) {
    PinnedClock clock(1.0);
    // The run-up would begin before zero, so it is cut to start at 0. The 30 frames after the hold
    // must cover the whole second.
    const std::vector<double> times = applicationTimes(clock, PinnedClock::holdFrames + 30);
    EXPECT_DOUBLE_EQ(times.front(), 0.0);
    EXPECT_DOUBLE_EQ(times[PinnedClock::holdFrames], PinnedClock::stepSeconds);
    EXPECT_DOUBLE_EQ(times.back(), 1.0);
}

TEST(PinnedClock, TwoClocksOfOneMomentReadTheSame) {
    PinnedClock first(123.4), second(123.4);
    // Compared exactly, without a tolerance, so even the rounding has to repeat.
    EXPECT_EQ(applicationTimes(first, 400), applicationTimes(second, 400));
}

// The host steps the clock once a frame and says once when the moment is on screen.
struct PinnedHostRig : HostRig {
    PinnedClock pinned{1.0};
    explicit PinnedHostRig(const std::string& line) : HostRig(line) {
        // Pinned before prepare(), and the devices are set up by hand so that drawFrame() can be
        // called without the frame loop.
        host.pinClock(pinned);
        host.prepare(1);
        host.probe().setUpDevices();
    }
    int reportsOfTheMoment() const {
        return static_cast<int>(std::count(system.debugLines.begin(), system.debugLines.end(),
                                           std::string("pinned moment drawn\n")));
    }
};

TEST(PinnedClock, TheHostReportsTheMomentOnceItsThirdFrameIsPresented) {
    PinnedHostRig rig("s.scr /t");
    // The frame on which the clock reaches 1.0, the run-up being cut to that one second. The loop
    // below draws one frame more, the second at the moment; the report comes with the third,
    // framesToMoment + 2.
    const int framesToMoment = static_cast<int>(PinnedClock::holdFrames) +
                               static_cast<int>(1.0 / PinnedClock::stepSeconds);
    for (int frame = 1; frame < framesToMoment + 2; ++frame) rig.host.probe().drawFrame();
    EXPECT_TRUE(rig.pinned.standing());
    EXPECT_EQ(rig.reportsOfTheMoment(), 0);

    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.reportsOfTheMoment(), 1);
    EXPECT_EQ(rig.calls->count(gfx::CallKind::present), static_cast<std::size_t>(framesToMoment + 2));

    for (int frame = 0; frame < 10; ++frame) rig.host.probe().drawFrame();
    EXPECT_EQ(rig.reportsOfTheMoment(), 1);
}

// A resized window resets its device and the scene flies anew: the same
// moment of the new flight is drawn and reported again.
TEST(PinnedClock, AResetFliesToTheMomentAgainAndReportsItAgain) {
    PinnedHostRig rig("s.scr /t");
    const int framesToReport = static_cast<int>(PinnedClock::holdFrames) +
                               static_cast<int>(1.0 / PinnedClock::stepSeconds) + 2;
    for (int frame = 0; frame < framesToReport; ++frame) rig.host.probe().drawFrame();
    ASSERT_EQ(rig.reportsOfTheMoment(), 1);
    const std::int64_t firstStand = rig.pinned.queryPerformanceCounter();

    auto& device = static_cast<gfx::RecordingDevice&>(*rig.host.probe().outputs()[0].device);
    // Makes the next cooperative-level check answer that the device needs a reset.
    device.cooperativeLevel.push(result::deviceNotReset);
    rig.host.probe().drawFrame();
    ASSERT_EQ(device.resetCount(), 1u);
    EXPECT_FALSE(rig.pinned.standing()) << "the new flight has its run-up to play";
    // The frame that did the reset does not count towards the new flight: after it, framesToReport
    // - 1 frames bring no report and one more does.
    for (int frame = 1; frame < framesToReport; ++frame) rig.host.probe().drawFrame();
    EXPECT_EQ(rig.reportsOfTheMoment(), 1);
    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.reportsOfTheMoment(), 2);
    EXPECT_TRUE(rig.pinned.standing());
    // The counter is not wound back at the reset. It goes on from firstStand, and the new flight
    // adds the same amount again.
    EXPECT_EQ(rig.pinned.queryPerformanceCounter(), 2 * firstStand)
        << "one second into the flight made at the reset";
}

TEST(PinnedClock, AnUnpinnedHostNeverReportsAMoment) {
    HostRig rig("s.scr /t");
    rig.host.prepare(1);
    rig.host.probe().setUpDevices();
    for (int frame = 0; frame < 400; ++frame) rig.host.probe().drawFrame();
    // The text must match the one in reportsOfTheMoment(); if the host's wording changed, this
    // check alone would still pass.
    for (const std::string& line : rig.system.debugLines) EXPECT_NE(line, "pinned moment drawn\n");
}

}  // namespace
