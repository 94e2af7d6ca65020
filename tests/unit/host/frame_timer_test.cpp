/*
 * Checks the frame timer against a clock that moves only when a test moves it. One timer answers
 * several commands: Start sets the zero point, Application gives the time since then, Elapsed the
 * time since the last Elapsed or Start, and Absolute the clock's own reading. The first call picks
 * the time source, so hasCounter must be set before it.
 */
#include <gtest/gtest.h>

#include "testing/manual_clock.h"
#include "host/frame_timer.h"

namespace {

using Command = FrameTimer::Command;

TEST(FrameTimer, CounterSourceMeasuresFromStart) {
    ManualClock clock;
    clock.ticksPerSecond = 1000;
    clock.counter = 5000;
    FrameTimer timer(clock);

    EXPECT_DOUBLE_EQ(timer(Command::Start), 0.0);
    clock.counter += 250;
    EXPECT_DOUBLE_EQ(timer(Command::Application), 0.25);
    EXPECT_DOUBLE_EQ(timer(Command::Elapsed), 0.25);
    // Application still counts from 5000 and gives 0.35, while Elapsed counts from its last query
    // at 5250 and gives 0.1.
    clock.counter += 100;
    EXPECT_DOUBLE_EQ(timer(Command::Application), 0.35);
    EXPECT_DOUBLE_EQ(timer(Command::Elapsed), 0.1);
    EXPECT_DOUBLE_EQ(timer(Command::Absolute), 5.35);
}

TEST(FrameTimer, MillisecondSourceWithoutCounter) {
    ManualClock clock;
    clock.hasCounter = false;
    clock.counter = 123456;  // must not be read
    clock.millisecondCount = 10000;
    FrameTimer timer(clock);

    timer(Command::Start);
    clock.millisecondCount += 17;
    EXPECT_DOUBLE_EQ(timer(Command::Application), 0.017);
    EXPECT_DOUBLE_EQ(timer(Command::Absolute), 10.017);
}

TEST(FrameTimer, FirstCallChoosesTheSourceForGood) {
    ManualClock clock;
    clock.hasCounter = false;
    FrameTimer timer(clock);
    timer(Command::Start);

    clock.hasCounter = true;
    clock.millisecondCount = 2000;
    clock.counter = 999999999;
    // 2000 ms read as 2.0 only if the timer stays with the milliseconds, although a counter has
    // appeared since.
    EXPECT_DOUBLE_EQ(timer(Command::Application), 2.0);
}

TEST(FrameTimer, ElapsedOnlyMovesItsOwnReference) {
    ManualClock clock;
    clock.ticksPerSecond = 100;
    FrameTimer timer(clock);
    timer(Command::Start);
    clock.counter = 10;
    timer(Command::Application);
    clock.counter = 30;
    // Application queries in between do not shorten the elapsed time.
    EXPECT_DOUBLE_EQ(timer(Command::Application), 0.3);
    EXPECT_DOUBLE_EQ(timer(Command::Elapsed), 0.3);
    // The query just before moved the reference to the present tick, so no time is left.
    EXPECT_DOUBLE_EQ(timer(Command::Elapsed), 0.0);
}

}  // namespace
