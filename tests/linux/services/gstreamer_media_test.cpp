#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "audio/audio_player.h"
#include "platform/linux/gstreamer_media.h"

// The GStreamer binding under the portable player. The tests run with an ALSA
// null device as the default sink (the ctest environment gives them a home of
// their own), which plays as fast as it is fed.
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto deadline = std::chrono::seconds(20);
constexpr auto pollStep = std::chrono::milliseconds(20);

std::string scratch(const std::string& name) {
    return std::string(::testing::TempDir()) + "orbivane_gst_" + name;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A noise that looks like nothing GStreamer can decode.
std::string damagedBytes() {
    std::string bytes(64 * 1024, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

class GStreamerMedia : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(media.initialize(), result::ok); }
    void TearDown() override { media.uninitialize(); }

    // What the graph answers once it has an answer: the completion, the
    // error event, or the time-out once the deadline has passed.
    std::int32_t eventWithin(MediaGraph& graph) {
        const auto end = Clock::now() + deadline;
        std::int32_t code = 0;
        while (Clock::now() < end) {
            if (succeeded(graph.pollCompletion(code))) return code;
            std::this_thread::sleep_for(pollStep);
        }
        return 0;
    }

    // Waits for the render the player's open started; true when it rendered.
    bool rendersWithin(AudioPlayer& player) {
        const auto end = Clock::now() + deadline;
        Result rendered = result::fail;
        while (Clock::now() < end) {
            if (player.finishOpening(rendered)) return succeeded(rendered);
            std::this_thread::sleep_for(pollStep);
        }
        return false;
    }

    bool finishesWithin(AudioPlayer& player) {
        const auto end = Clock::now() + deadline;
        while (Clock::now() < end) {
            if (player.hasFinished()) return true;
            std::this_thread::sleep_for(pollStep);
        }
        return false;
    }

    GStreamerMediaSystem media;
};

TEST_F(GStreamerMedia, AShortMp3PlaysToItsEndAndPlaysAgainAfterARewind) {
    AudioPlayer player(media);
    ASSERT_EQ(player.open(ORBIVANE_TEST_MP3), result::ok);
    ASSERT_TRUE(rendersWithin(player));
    EXPECT_EQ(player.setVolume(-400), result::ok);
    // The null sink plays as fast as it is fed: once prerolled, the whole
    // track may be through before the next call, so its end is all there is to ask.
    ASSERT_EQ(player.play(), result::ok);
    EXPECT_TRUE(finishesWithin(player));

    // The soundtrack's restart.
    EXPECT_EQ(player.stop(), result::ok);
    EXPECT_EQ(player.rewind(), result::ok);
    ASSERT_EQ(player.play(), result::ok);
    EXPECT_TRUE(finishesWithin(player)) << "the end is reported again after a restart";
    player.close();
}

TEST_F(GStreamerMedia, FilesThatCannotBeOpenedFailAtOnce) {
    const std::string directory = scratch("directory");
    ::mkdir(directory.c_str(), 0700);
    for (const std::string& path : {scratch("missing.mp3"), directory, std::string(" ")}) {
        AudioPlayer player(media);
        EXPECT_TRUE(failed(player.open(path.c_str()))) << path;
        EXPECT_EQ(player.state(), AudioPlayer::State::Closed) << path;
        EXPECT_FALSE(player.hasFinished()) << path;
    }
}

TEST_F(GStreamerMedia, FilesThatCannotBeDecodedEndInAnErrorAndNeverFinish) {
    const std::string empty = scratch("empty.mp3"), damaged = scratch("damaged.mp3");
    writeFile(empty, "");
    writeFile(damaged, damagedBytes());
    for (const std::string& path : {empty, damaged}) {
        std::unique_ptr<MediaGraph> graph;
        ASSERT_EQ(media.createGraph(graph), result::ok);
        if (failed(graph->beginRender(path.c_str()))) continue;  // refused at once: silence too
        ASSERT_EQ(graph->run(), result::ok) << path;
        const std::int32_t event = eventWithin(*graph);
        EXPECT_NE(event, 0) << path << ": an answer comes";
        EXPECT_NE(event, media::completeEvent) << path << ": it is never taken for an end";
        graph.reset();  // and closing it does not hang
    }
}

// A source that never delivers a byte: opening it must not wait for the
// decoder, or a huge or slow file would hold up the frame loop.
TEST_F(GStreamerMedia, OpeningDoesNotWaitForTheDecoder) {
    const std::string fifo = scratch("silent.fifo");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // a writer that stays quiet
    ASSERT_GE(writer, 0);
    {
        AudioPlayer player(media);
        EXPECT_EQ(player.open(fifo.c_str()), result::ok);
        Result rendered = result::fail;
        EXPECT_FALSE(player.finishOpening(rendered)) << "still looking for a decoder";
        EXPECT_EQ(player.play(), audioResult::playNeedsStopped) << "nothing to play yet";
        ::close(writer);  // the end of the data lets GStreamer's thread go
    }
    ::unlink(fifo.c_str());
}

}  // namespace
