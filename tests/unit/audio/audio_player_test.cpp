/*
 * Drives an audio player against a scripted media system that logs graph calls as words and hands
 * back the failures a test has queued. The fixture's reach takes the player through open and
 * finishOpening to Stopped, then with play to Running, and clears the log, so a test compares just
 * the calls made after it. Opening has two halves: open starts the render, and finishOpening
 * reports its outcome once it has ended. Checking the log beside the state shows whether a refused
 * call left the graph alone.
 */
#include "audio/audio_player.h"

#include <gtest/gtest.h>

#include "testing/scripted_media.h"

namespace {

using State = AudioPlayer::State;

constexpr char track[] = "C:\\music\\track.mp3";
// Queued in the scripted media so that a test can see the player hand a graph's code back
// unchanged.
constexpr Result graphFailure = makeResult(0x80040256);  // VFW_E_NOT_CONNECTED, say

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        media.initialize();
        media.playableFiles.insert(track);
    }
    // A player in the given state, with the log cleared behind it.
    void reach(State state) {
        // Nothing here closes the player: to reach Closed it must be closed already, or the state
        // check below fails. Stopped and Running work from any state, since open drops an earlier
        // graph itself. A failed ASSERT leaves this helper but not the test that called it.
        if (state != State::Closed) {
            ASSERT_EQ(player.open(track), result::ok);
            Result rendered = result::fail;
            ASSERT_TRUE(player.finishOpening(rendered));
            ASSERT_EQ(rendered, result::ok);
        }
        if (state == State::Running) {
            ASSERT_EQ(player.play(), result::ok);
        }
        ASSERT_EQ(player.state(), state);
        media.calls.clear();
    }

    // Declared before the player, so it is destroyed after it: the player still releases its graph
    // into the media system while being destroyed.
    ScriptedMediaSystem media;
    AudioPlayer player{media};
};

TEST_F(AudioPlayerTest, OpenRendersTheFileIntoANewGraphWithoutWaitingForIt) {
    EXPECT_EQ(player.state(), State::Closed);
    media.rendersHeld = true;
    EXPECT_EQ(player.open(track), result::ok);
    // The 1 skips the first logged call, the "initialize" from SetUp.
    EXPECT_EQ(media.summary(1), std::string("create render ") + track);
    // Until the render has ended the player is Closed and refuses to play.
    Result rendered = result::fail;
    EXPECT_TRUE(player.opening());
    EXPECT_FALSE(player.finishOpening(rendered));
    EXPECT_EQ(player.state(), State::Closed);
    EXPECT_EQ(player.play(), audioResult::playNeedsStopped);

    media.rendersHeld = false;
    EXPECT_TRUE(player.finishOpening(rendered));
    EXPECT_EQ(rendered, result::ok);
    EXPECT_EQ(player.state(), State::Stopped);
    EXPECT_FALSE(player.opening());
    EXPECT_FALSE(player.finishOpening(rendered)) << "an open ends once";

    // A second open closes the first graph before it makes its own.
    media.calls.clear();
    EXPECT_EQ(player.open(track), result::ok);
    // The release comes before the create, so the two graphs do not exist side by side.
    EXPECT_EQ(media.summary(), std::string("release create render ") + track);
    EXPECT_EQ(media.liveGraphs, 1);
}

TEST_F(AudioPlayerTest, AFileThatDoesNotRenderLeavesClosedWithItsGraph) {
    reach(State::Running);
    // Starting the render succeeds even for a missing file; the failure arrives through
    // finishOpening. The old graph is gone by then, and the new one stays, unusable, until a close
    // or the next open.
    EXPECT_EQ(player.open("C:\\missing.mp3"), result::ok);
    Result rendered = result::ok;
    EXPECT_TRUE(player.finishOpening(rendered));
    EXPECT_EQ(rendered, scriptedMedia::fileNotFound);
    EXPECT_EQ(player.state(), State::Closed);
    EXPECT_TRUE(player.hasGraph());
    EXPECT_EQ(media.liveGraphs, 1);
    EXPECT_EQ(player.play(), audioResult::playNeedsStopped);
    EXPECT_EQ(player.setVolume(0), audioResult::volumeNeedsFile);
    EXPECT_FALSE(player.hasFinished());

    player.close();
    EXPECT_FALSE(player.hasGraph());
    EXPECT_EQ(media.liveGraphs, 0);
}

TEST_F(AudioPlayerTest, ARenderThatCannotStartLeavesClosedWithItsGraph) {
    // Here the render fails to start, so open itself returns the code and there is no pending
    // render for finishOpening to report.
    media.beginRenderResults.push(result::outOfMemory);
    EXPECT_EQ(player.open(track), result::outOfMemory);
    EXPECT_FALSE(player.opening());
    EXPECT_EQ(player.state(), State::Closed);
    EXPECT_TRUE(player.hasGraph());
}

TEST_F(AudioPlayerTest, ClosingWhileTheFileRendersForgetsTheRender) {
    media.rendersHeld = true;
    ASSERT_EQ(player.open(track), result::ok);
    player.close();
    EXPECT_FALSE(player.opening());
    EXPECT_EQ(media.liveGraphs, 0);
    media.rendersHeld = false;
    Result rendered = result::fail;
    // The render was dropped together with its graph, so letting it end now reports nothing and
    // cannot bring the player to Stopped.
    EXPECT_FALSE(player.finishOpening(rendered));
    EXPECT_EQ(player.state(), State::Closed);
}

TEST_F(AudioPlayerTest, AGraphThatCannotBeCreatedLeavesNone) {
    reach(State::Stopped);
    media.createResults.push(result::outOfMemory);
    EXPECT_EQ(player.open(track), result::outOfMemory);
    EXPECT_EQ(player.state(), State::Closed);
    EXPECT_FALSE(player.hasGraph());
    // The old graph is released before the new one is asked for, so a failed create also costs the
    // player the file it had.
    EXPECT_EQ(media.summary(), "release create");
}

// Which calls each state allows, and the code of each call it refuses.
struct StateCase {
    State state;
    Result play, stop, rewind, volume;
};

TEST_F(AudioPlayerTest, WrongStateCallsReturnTheirCodesAndTouchNothing) {
    const StateCase cases[] = {
        {State::Closed, audioResult::playNeedsStopped, audioResult::stopNeedsRunning,
         audioResult::rewindNeedsFile, audioResult::volumeNeedsFile},
        {State::Stopped, result::ok, audioResult::stopNeedsRunning, result::ok, result::ok},
        {State::Running, audioResult::playNeedsStopped, result::ok, result::ok, result::ok},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        struct Call {
            // A refused call is expected to return its code and leave graphCall out of the log; an
            // allowed one logs it once. The lambdas capture nothing, which lets them convert to
            // the plain function pointer.
            Result expected;
            Result (*make)(AudioPlayer&);
            const char* graphCall;
        };
        const Call calls[] = {
            {c.play, [](AudioPlayer& p) { return p.play(); }, "run"},
            {c.stop, [](AudioPlayer& p) { return p.stop(); }, "stop"},
            {c.rewind, [](AudioPlayer& p) { return p.rewind(); }, "seek"},
            {c.volume, [](AudioPlayer& p) { return p.setVolume(-100); }, "volume -100"},
        };
        for (const Call& call : calls) {
            SCOPED_TRACE(call.graphCall);
            // The call before may have left the player in another state, and reach cannot get back
            // to Closed by itself.
            player.close();
            reach(c.state);
            EXPECT_EQ(call.make(player), call.expected);
            EXPECT_EQ(media.count(call.graphCall), call.expected == result::ok ? 1 : 0)
                << media.summary();
        }
    }
}

TEST_F(AudioPlayerTest, PlayAndStopMoveBetweenStoppedAndRunning) {
    reach(State::Stopped);
    EXPECT_EQ(player.play(), result::ok);
    EXPECT_EQ(player.state(), State::Running);
    EXPECT_EQ(player.stop(), result::ok);
    EXPECT_EQ(player.state(), State::Stopped);
    EXPECT_EQ(media.summary(), "run stop");
}

TEST_F(AudioPlayerTest, AFailingGraphCallPassesItsCodeBackAndKeepsTheState) {
    reach(State::Stopped);
    media.runResults.push(graphFailure);
    EXPECT_EQ(player.play(), graphFailure);
    EXPECT_EQ(player.state(), State::Stopped);

    // The queued run failure was used up by the play above, so the play inside reach succeeds
    // again.
    reach(State::Running);
    media.stopResults.push(graphFailure);
    EXPECT_EQ(player.stop(), graphFailure);
    EXPECT_EQ(player.state(), State::Running);

    media.volumeResults.push(graphFailure);
    EXPECT_EQ(player.setVolume(0), graphFailure);
    media.seekResults.push(graphFailure);
    // From Running a rewind stops the player first, so the code returned here belongs to the seek
    // that follows.
    EXPECT_EQ(player.rewind(), graphFailure);
}

TEST_F(AudioPlayerTest, RewindStopsThenSeeksToTheStart) {
    reach(State::Running);
    EXPECT_EQ(player.rewind(), result::ok);
    EXPECT_EQ(player.state(), State::Stopped);
    EXPECT_EQ(media.summary(), "stop seek");

    // From Stopped the refused stop does not matter.
    media.calls.clear();
    EXPECT_EQ(player.rewind(), result::ok);
    EXPECT_EQ(media.summary(), "seek");
}

TEST_F(AudioPlayerTest, SetVolumeClampsToSilenceAndFullVolume) {
    reach(State::Stopped);
    // Pairs of the level asked for and the level the graph receives, in hundredths of a decibel.
    // Values outside -10000 to 0 are moved to the nearer end and still return ok: -10001 becomes
    // -10000, and 1 becomes 0.
    const std::int32_t levels[][2] = {
        {-20000, -10000}, {-10001, -10000}, {-10000, -10000}, {-400, -400},
        {0, 0}, {1, 0}, {300, 0},
    };
    for (const auto& level : levels) {
        media.calls.clear();
        EXPECT_EQ(player.setVolume(level[0]), result::ok);
        EXPECT_EQ(media.summary(), "volume " + std::to_string(level[1])) << level[0];
    }
}

TEST_F(AudioPlayerTest, HasFinishedOnlyWhileRunningAndAtTheEnd) {
    media.trackEnded = true;
    for (State state : {State::Closed, State::Stopped}) {
        player.close();
        reach(state);
        EXPECT_FALSE(player.hasFinished());
        // The track is marked as ended, yet the player answers false from its own state without
        // asking the graph.
        EXPECT_EQ(media.count("poll"), 0);
    }
    reach(State::Running);
    media.trackEnded = false;
    EXPECT_FALSE(player.hasFinished());
    media.trackEnded = true;
    EXPECT_TRUE(player.hasFinished());
    // Both questions asked while Running reached the graph; reach had cleared the log before them.
    EXPECT_EQ(media.count("poll"), 2);
}

// Only EC_COMPLETE means the track played through: a stream that aborted would
// otherwise be started again every poll.
TEST_F(AudioPlayerTest, AnAbortedStreamHasNotFinished) {
    reach(State::Running);
    media.trackEnded = true;
    for (std::int32_t abortEvent : {2 /* EC_USERABORT */, 3 /* EC_ERRORABORT */}) {
        media.endEvent = abortEvent;
        EXPECT_FALSE(player.hasFinished()) << abortEvent;
    }
}

TEST_F(AudioPlayerTest, DestroyingThePlayerReleasesItsGraph) {
    {
        // A player of its own inside a block, so its destructor runs before the last check. The
        // fixture's player is never opened here, so the one live graph belongs to this one.
        AudioPlayer running(media);
        ASSERT_EQ(running.open(track), result::ok);
        Result rendered = result::fail;
        ASSERT_TRUE(running.finishOpening(rendered));
        ASSERT_EQ(running.play(), result::ok);
        EXPECT_EQ(media.liveGraphs, 1);
    }
    EXPECT_EQ(media.liveGraphs, 0);
}

}  // namespace
