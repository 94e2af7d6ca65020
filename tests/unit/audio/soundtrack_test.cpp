/*
 * Follows the soundtrack from its settings to the calls it makes on a scripted media system. The
 * order is initialiseMedia, startPlayer, then playWhenOpened every frame, which sets the volume
 * and runs the track once its file has rendered. After that restartIfFinished polls for the end
 * and plays the track again, and release undoes whatever was set up. The tests mostly compare the
 * logged calls, whose order matters as much as their presence.
 */
#include "audio/soundtrack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "audio/poll_clock.h"
#include "testing/scripted_media.h"

namespace {

constexpr char defaultTrack[] = "C:\\Orbivane\\orbivane-soundtrack.mp3";
constexpr char userTrack[] = "C:\\Users\\me\\calm.mp3";

// Both files are playable and both paths are set, but neither switch is turned on: a test picks
// its file by setting defaultAudioOn or customAudioOn before start.
class SoundtrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        media.playableFiles = {defaultTrack, userTrack};
        std::strcpy(settings.defaultAudioPath, defaultTrack);
        std::strcpy(settings.customAudioPath, userTrack);
    }
    // Starts the soundtrack and lets one frame see its file rendered.
    void start() {
        ASSERT_EQ(soundtrack.initialiseMedia(), result::ok);
        soundtrack.startPlayer(settings);
        soundtrack.playWhenOpened();
    }
    // Needs a player, so it may be called after startPlayer and before release.
    AudioPlayer::State playerState() const { return soundtrack.player()->state(); }

    ScriptedMediaSystem media;
    SaverSettings settings;
    Soundtrack soundtrack{media};
};

struct FileChoice {
    const char* name;
    std::uint8_t defaultOn, customOn;
    const char* defaultPath;
    const char* customPath;
    const char* expectedCalls;  // after "initialize"
};

TEST_F(SoundtrackTest, PlaysTheChosenFileAtMinusFourDecibels) {
    // A path of one space is still handed to the graph, hence the two spaces after "render". With
    // both switches on, a default file that fails is not replaced by the custom one. The volume is
    // set before the run, so the track does not start at full level; -400 hundredths of a decibel
    // are the minus four.
    const FileChoice cases[] = {
        {"default", 1, 0, defaultTrack, userTrack,
         "create render C:\\Orbivane\\orbivane-soundtrack.mp3 volume -400 run"},
        {"custom", 0, 1, defaultTrack, userTrack,
         "create render C:\\Users\\me\\calm.mp3 volume -400 run"},
        {"both: the default wins", 1, 1, defaultTrack, userTrack,
         "create render C:\\Orbivane\\orbivane-soundtrack.mp3 volume -400 run"},
        {"both, default missing: silence", 1, 1, " ", userTrack, "create render  "},
        {"neither (engine only)", 0, 0, defaultTrack, userTrack, ""},
        {"blank default path", 1, 0, " ", userTrack, "create render  "},
        {"blank custom path", 0, 1, defaultTrack, " ", "create render  "},
        {"missing file", 0, 1, defaultTrack, "C:\\gone.mp3", "create render C:\\gone.mp3"},
    };
    for (const FileChoice& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMediaSystem freshMedia;
        freshMedia.playableFiles = media.playableFiles;
        Soundtrack fresh(freshMedia);
        settings.defaultAudioOn = c.defaultOn;
        settings.customAudioOn = c.customOn;
        std::strcpy(settings.defaultAudioPath, c.defaultPath);
        std::strcpy(settings.customAudioPath, c.customPath);

        ASSERT_EQ(fresh.initialiseMedia(), result::ok);
        fresh.startPlayer(settings);
        fresh.playWhenOpened();
        // The second frame must add nothing: volume and run are sent once per opened file.
        fresh.playWhenOpened();
        // A player exists in every case, even with no file chosen or one that did not render;
        // silence is a player left without a running track.
        EXPECT_TRUE(fresh.hasPlayer());
        EXPECT_EQ(freshMedia.summary(1), c.expectedCalls);
    }
}

// A huge file can take the decoders many seconds: the flight goes on
// meanwhile, and the track plays once it has rendered.
TEST_F(SoundtrackTest, AFileStillRenderingPlaysOnceItHasRendered) {
    settings.customAudioOn = 1;
    media.rendersHeld = true;
    start();
    // With the call in start this makes four frames on which the render is still held, and none of
    // them sends a volume or a run.
    for (int frame = 0; frame < 3; ++frame) soundtrack.playWhenOpened();
    EXPECT_EQ(media.summary(1), "create render C:\\Users\\me\\calm.mp3");

    media.rendersHeld = false;
    soundtrack.playWhenOpened();
    soundtrack.playWhenOpened();
    EXPECT_EQ(media.summary(1), "create render C:\\Users\\me\\calm.mp3 volume -400 run");
    EXPECT_EQ(playerState(), AudioPlayer::State::Running);
}

TEST_F(SoundtrackTest, ReleasedWhileRenderingNothingWaitsAndNothingPlaysLater) {
    settings.customAudioOn = 1;
    media.rendersHeld = true;
    start();
    media.calls.clear();
    soundtrack.release();
    // No "stop" here, unlike the release of a playing track: the player never got to Running.
    EXPECT_EQ(media.summary(), "release uninitialize");
    media.rendersHeld = false;
    soundtrack.playWhenOpened();
    EXPECT_EQ(media.summary(), "release uninitialize");
    EXPECT_EQ(media.liveGraphs, 0);
}

TEST_F(SoundtrackTest, AGraphThatCannotBeCreatedMeansSilence) {
    settings.defaultAudioOn = 1;
    media.createResults.push(result::outOfMemory);
    start();
    // The player is there but has no graph, and the frame call in start passes over it quietly.
    EXPECT_EQ(playerState(), AudioPlayer::State::Closed);
    EXPECT_EQ(media.summary(1), "create");
}

TEST_F(SoundtrackTest, ReleaseStopsThePlayerAndThenTheMediaRuntime) {
    settings.defaultAudioOn = 1;
    start();
    media.calls.clear();
    soundtrack.release();
    EXPECT_FALSE(soundtrack.hasPlayer());
    EXPECT_EQ(media.summary(), "stop release uninitialize");
    // The initialise and the uninitialise balance, and the second release below finds nothing left
    // to undo.
    EXPECT_EQ(media.initialisedDepth, 0);

    media.calls.clear();
    soundtrack.release();
    EXPECT_EQ(media.summary(), "");
}

TEST_F(SoundtrackTest, ASilentPlayerStillUninitialisesOnRelease) {
    start();  // no file chosen
    soundtrack.release();
    EXPECT_EQ(media.summary(), "initialize uninitialize");
}

TEST_F(SoundtrackTest, ARuntimeThatDidNotStartIsNotShutDown) {
    // The media runtime refuses to start. An uninitialize would then have no initialize to match,
    // so release must leave it out, even though startPlayer was still called.
    media.initializeResults.push(scriptedMedia::notInitialised);
    settings.defaultAudioOn = 1;
    EXPECT_EQ(soundtrack.initialiseMedia(), scriptedMedia::notInitialised);
    soundtrack.startPlayer(settings);
    soundtrack.playWhenOpened();
    soundtrack.release();
    EXPECT_EQ(media.count("uninitialize"), 0) << media.summary();
    EXPECT_EQ(media.liveGraphs, 0);
}

TEST_F(SoundtrackTest, AnEndedTrackStartsAgainFromTheBeginning) {
    settings.customAudioOn = 1;
    start();
    media.calls.clear();
    soundtrack.restartIfFinished();
    EXPECT_EQ(media.summary(), "poll") << "still playing";

    media.calls.clear();
    media.trackEnded = true;
    soundtrack.restartIfFinished();
    // The rewind's own stop is refused: the player has stopped already.
    EXPECT_EQ(media.summary(), "poll stop seek run");
    EXPECT_EQ(playerState(), AudioPlayer::State::Running);
    EXPECT_FALSE(media.trackEnded);
}

TEST_F(SoundtrackTest, ATenSecondTrackRestartsWithinAPollIntervalOfItsEnd) {
    settings.defaultAudioOn = 1;
    start();
    SoundtrackPollClock pollClock;
    constexpr float trackLength = 10.0f;
    constexpr float frame = 1.0f / 60.0f;
    float startedAt = 0;
    std::vector<float> restarts;
    for (int i = 1; i <= 60 * 40; ++i) {
        const float t = static_cast<float>(i) * frame;
        // The scripted track has no length of its own, so the loop marks its end 10 s after the
        // last start; the restart clears the mark.
        if (t - startedAt >= trackLength) media.trackEnded = true;
        const int runsBefore = media.count("run");
        if (pollClock.advance(t)) soundtrack.restartIfFinished();
        if (media.count("run") > runsBefore) {
            restarts.push_back(t - startedAt);
            startedAt = t;
        }
    }
    // Polls fall about every 91 frames, so a track of 600 frames restarts near frames 637, 1274
    // and 1911. A fourth restart would need frame 2511, past the 2400 run here.
    ASSERT_EQ(restarts.size(), 3u);
    for (float after : restarts) {
        EXPECT_GE(after, trackLength);
        EXPECT_LE(after, trackLength + SoundtrackPollClock::interval + 2 * frame);
    }
}

TEST_F(SoundtrackTest, RestartingWithoutAPlayerIsHarmless) {
    // Without start there is no player, so not even a poll is sent.
    soundtrack.restartIfFinished();
    EXPECT_EQ(media.summary(), "");
}

}  // namespace
