/*
 * Checks when the soundtrack poll falls due: advance adds the time since the last call and answers
 * true once more than 1.5 s has gathered, then starts again from zero.
 */
#include "audio/poll_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundtrackPollClock, PollsAtOnceAfterAResetThenEveryOneAndAHalfSeconds) {
    SoundtrackPollClock clock;
    clock.lastTime = 7.0f;
    clock.pollClock = 1.2f;
    clock.reset();
    // The application time itself counts: lastTime is 0 after the reset.
    EXPECT_TRUE(clock.advance(1.75f));
    // Quarter seconds are exact in binary, so the 1.5 s limit is hit precisely. Carrying over the
    // 0.25 s surplus of the first poll would make 3.25 due.
    const struct {
        float appTime;
        bool due;
    } steps[] = {
        {2.25f, false}, {3.25f, false},  // 1.5 s exactly is not yet due
        {3.5f, true},   {4.75f, false}, {5.0f, false}, {5.25f, true},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(clock.advance(step.appTime), step.due) << step.appTime;
    }
}

TEST(SoundtrackPollClock, ABigStepPollsOnceAndStartsAgainFromZero) {
    SoundtrackPollClock clock;
    EXPECT_TRUE(clock.advance(10.0f));
    EXPECT_EQ(clock.pollClock, 0.0f);
    EXPECT_FALSE(clock.advance(11.0f));
}

TEST(SoundtrackPollClock, AtHour1000PollsAsOftenAsInTheFirstMinute) {
    // At 3,600,000 s a float moves in steps of 0.25 s and would lose a frame of 1/60 s, so the
    // times here are doubles.
    const double hour1000 = 1000 * 3600.0;
    for (double start : {0.0, hour1000}) {
        SoundtrackPollClock clock;
        clock.lastTime = start;
        int polls = 0;
        for (int frame = 1; frame <= 600; ++frame) polls += clock.advance(start + frame / 60.0);
        EXPECT_EQ(polls, 6) << start;  // every 91st frame of ten seconds
    }
}

}  // namespace
