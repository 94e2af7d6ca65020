/*
 * Checks the soundtrack's life within the flight saver: set-up makes the player, the first frame
 * starts the track, later frames poll for its end, and release tears it all down. The scripted
 * media runtime logs its calls in order, and the tests compare that log as text or by counts. Time
 * comes from the application time set by frameAt, so no test waits on a real clock.
 */
#include "scene/flight_saver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testing/flight_saver_rig.h"

namespace {

constexpr char defaultTrack[] = "C:\\Orbivane\\orbivane-soundtrack.mp3";

// A flight saver on one recording device, whose run mode and clock the test sets.
struct SoundtrackRig : FlightRig {
    explicit SoundtrackRig(RunMode mode) : FlightRig(1, mode) {
        // An output is selected first, as the tests create scene resources directly instead of
        // through the host's frame loop.
        saver.probe().selectOutput(0);
        // The scripted runtime is told that the track is playable, and the settings name the same
        // path. The sound switches are cleared so that a test turns on just what it needs.
        media.playableFiles.insert(defaultTrack);
        std::strcpy(saver.settings().defaultAudioPath, defaultTrack);
        saver.settings().customAudioOn = 0;
        saver.settings().engineSoundOn = 0;
    }
    void frameAt(double appTime) {
        saver.probe().appTime() = appTime;
        saver.advanceScene();
    }
};

struct ActiveCase {
    const char* name;
    RunMode mode;
    std::uint8_t engine, defaultAudio, customAudio;
    // The expected logs are the call names joined by spaces; an empty string means that the
    // runtime is not touched at all.
    const char* startCalls;
    const char* releaseCalls;
};

TEST(FlightSaverSoundtrack, RunsOnlyOutsideThePreviewWithASoundSettingOn) {
    const ActiveCase cases[] = {
        {"saver, default soundtrack", RunMode::Saver, 0, 1, 0,
         "initialize create render C:\\Orbivane\\orbivane-soundtrack.mp3 volume -400 run",
         "stop release uninitialize"},
        {"windowed, default soundtrack", RunMode::Windowed, 0, 1, 0,
         "initialize create render C:\\Orbivane\\orbivane-soundtrack.mp3 volume -400 run",
         "stop release uninitialize"},
        {"engine alone: a player with nothing open", RunMode::Saver, 1, 0, 0, "initialize",
         "uninitialize"},
        {"no sound setting", RunMode::Saver, 0, 0, 0, "", ""},
        {"preview, every sound setting on", RunMode::Preview, 1, 1, 1, "", ""},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoundtrackRig rig(c.mode);
        SaverSettings& settings = rig.saver.settings();
        settings.engineSoundOn = c.engine;
        settings.defaultAudioOn = c.defaultAudio;
        settings.customAudioOn = c.customAudio;

        EXPECT_EQ(rig.saver.createSceneResources(), result::ok);
        rig.frameAt(0.01);  // the first frame plays what has rendered
        EXPECT_EQ(rig.media.summary(), c.startCalls);
        // A case expects a player exactly when its start log is not empty: the first character of
        // "" is the terminating zero, so the comparison gives false.
        EXPECT_EQ(rig.saver.soundtrack().hasPlayer(), *c.startCalls != 0);

        // The log only grows here, so its present length marks where the release calls begin.
        const std::size_t released = rig.media.calls.size();
        EXPECT_EQ(rig.saver.releaseSceneResources(), result::ok);
        EXPECT_EQ(rig.media.summary(released), c.releaseCalls);
        EXPECT_FALSE(rig.saver.soundtrack().hasPlayer());
        EXPECT_EQ(rig.media.initialisedDepth, 0);
        EXPECT_TRUE(rig.system.errorBoxes.empty());
    }
}

TEST(FlightSaverSoundtrack, SeveralScreensShareOnePlayer) {
    SoundtrackRig rig(RunMode::Saver);
    rig.saver.settings().defaultAudioOn = 1;
    // Three creations stand for three screens. The player is made once and must outlive the first
    // releases: "stop" and "uninitialize" are logged once, not three times.
    for (int screen = 0; screen < 3; ++screen) rig.saver.createSceneResources();
    rig.frameAt(0.01);
    EXPECT_EQ(rig.media.count("initialize"), 1);
    EXPECT_EQ(rig.media.count("run"), 1);
    EXPECT_EQ(rig.media.liveGraphs, 1);

    for (int screen = 0; screen < 3; ++screen) rig.saver.releaseSceneResources();
    EXPECT_EQ(rig.media.count("stop"), 1);
    EXPECT_EQ(rig.media.count("uninitialize"), 1);
    EXPECT_EQ(rig.media.liveGraphs, 0);
    EXPECT_FALSE(rig.saver.soundtrack().hasPlayer());
}

TEST(FlightSaverSoundtrack, ResourcesMadeAgainStartTheTrackOver) {
    SoundtrackRig rig(RunMode::Saver);
    rig.saver.settings().defaultAudioOn = 1;
    rig.saver.createSceneResources();
    rig.frameAt(0.01);
    rig.saver.releaseSceneResources();
    rig.saver.createSceneResources();
    // Another frame is needed, because set-up renders the track but the frame step runs it. The
    // depth of 1 below shows that the second initialize followed a matching uninitialize.
    rig.frameAt(0.02);
    EXPECT_EQ(rig.media.count("run"), 2);
    EXPECT_EQ(rig.media.initialisedDepth, 1);
    EXPECT_EQ(rig.media.liveGraphs, 1);
}

TEST(FlightSaverSoundtrack, AMediaRuntimeThatFailsShowsItsBoxAndEndsTheSaver) {
    SoundtrackRig rig(RunMode::Saver);
    rig.saver.settings().defaultAudioOn = 1;
    // The queued failure is the answer to the next initialize, which happens during
    // createSceneResources.
    rig.media.initializeResults.push(scriptedMedia::notInitialised);
    EXPECT_EQ(rig.saver.createSceneResources(), result::ok);
    ASSERT_EQ(rig.system.errorBoxes.size(), 1u);
    EXPECT_EQ(rig.system.errorBoxes[0], "the scripted runtime failed") << "in the runtime's words";
    EXPECT_EQ(rig.windows.quitPosts, 1);
    // Set-up carries on: the player is made, though nothing can play.
    EXPECT_TRUE(rig.saver.soundtrack().hasPlayer());
    EXPECT_EQ(rig.media.count("run"), 0);

    rig.saver.releaseSceneResources();
    // An initialize that failed has nothing to undo, so release must not call uninitialize.
    EXPECT_EQ(rig.media.count("uninitialize"), 0);
}

TEST(FlightSaverSoundtrack, TheFrameStepRestartsAnEndedTrackEveryPollInterval) {
    SoundtrackRig rig(RunMode::Windowed);
    rig.saver.settings().defaultAudioOn = 1;
    rig.saver.createSceneResources();
    rig.frameAt(0.0);  // plays what has rendered
    rig.media.calls.clear();

    rig.media.trackEnded = true;
    // The interval has to be exceeded, not just reached: at exactly 1.5 s there is still no poll,
    // at 1.75 s there is.
    for (float t : {0.5f, 1.0f, 1.5f}) rig.frameAt(t);
    EXPECT_EQ(rig.media.summary(), "") << "no poll within the first 1.5 s";
    rig.frameAt(1.75f);
    EXPECT_EQ(rig.media.summary(), "poll stop seek run");

    rig.media.calls.clear();
    // This is 1.25 s after the poll at 1.75, so still too early.
    rig.frameAt(3.0f);
    EXPECT_EQ(rig.media.summary(), "");
    // New resources start the track over and set the poll clock up again: the
    // time since 0 counts, so this frame, 1.5 s after the last poll, polls.
    rig.saver.releaseSceneResources();
    rig.saver.createSceneResources();
    rig.media.calls.clear();
    // 3.25 - 1.75 is exactly 1.5 s, which would not poll on the old clock; the poll seen here
    // therefore proves that the clock was set up again.
    rig.frameAt(3.25f);
    EXPECT_EQ(rig.media.summary(), "volume -400 run poll");
}

// The host's application time reaches the poll clock whole, however long the saver runs.
TEST(FlightSaverSoundtrack, AtHour1000TheTrackIsPolledEveryOneAndAHalfSeconds) {
    SoundtrackRig rig(RunMode::Windowed);
    rig.saver.settings().defaultAudioOn = 1;
    rig.saver.createSceneResources();
    const double hour1000 = 1000 * 3600.0;
    rig.frameAt(hour1000);  // the first poll after set-up
    rig.media.calls.clear();
    // Frame 90 is exactly 1.5 s on and does not poll; frame 91 does. Six such steps end at frame
    // 546 and a seventh would need 637, so 600 frames give 6. A float could not carry this: near
    // 3,600,000 its steps are 0.25 s, far coarser than a sixtieth.
    for (int frame = 1; frame <= 600; ++frame) rig.frameAt(hour1000 + frame / 60.0);
    EXPECT_EQ(rig.media.count("poll"), 6);  // every 91st frame of ten seconds
}

TEST(FlightSaverSoundtrack, ThePreviewNeverPolls) {
    SoundtrackRig rig(RunMode::Preview);
    rig.saver.settings().defaultAudioOn = 1;
    rig.saver.createSceneResources();
    for (float t = 0.5f; t < 10.0f; t += 0.5f) rig.frameAt(t);
    EXPECT_EQ(rig.media.summary(), "");
}

}  // namespace
