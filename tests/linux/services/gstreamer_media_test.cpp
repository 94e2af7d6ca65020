#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "audio/audio_player.h"
#include "platform/linux/gstreamer_media.h"
#include "platform/linux/playbin_worker.h"

// The GStreamer binding under the portable player. The tests run with an ALSA
// null device as the default sink (the ctest environment gives them a home of
// their own), which plays as fast as it is fed.
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto deadline = std::chrono::seconds(20);
constexpr auto pollStep = std::chrono::milliseconds(20);

// Beside the tests' own .asoundrc: the home ctest gives each build tree, so
// that suites of other checkouts on the machine never write over these files.
std::string scratch(const std::string& name) {
    const char* home = std::getenv("HOME");
    const std::string folder = home != nullptr ? std::string(home) + "/" : ::testing::TempDir();
    return folder + "orbivane_gst_" + name;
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

    // Waits for the render the player's open started; true when it ended,
    // with its result.
    bool renderEndsWithin(AudioPlayer& player, Result& rendered) {
        const auto end = Clock::now() + deadline;
        while (Clock::now() < end) {
            if (player.finishOpening(rendered)) return true;
            std::this_thread::sleep_for(pollStep);
        }
        return false;
    }
    bool rendersWithin(AudioPlayer& player) {
        Result rendered = result::fail;
        return renderEndsWithin(player, rendered) && succeeded(rendered);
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

// Opening happens off the caller's thread too, so such a file fails there.
TEST_F(GStreamerMedia, FilesThatCannotBeOpenedNeverRender) {
    const std::string directory = scratch("directory");
    ::mkdir(directory.c_str(), 0700);
    for (const std::string& path : {scratch("missing.mp3"), directory, std::string(" ")}) {
        AudioPlayer player(media);
        Result rendered = result::ok;
        if (succeeded(player.open(path.c_str()))) {
            ASSERT_TRUE(renderEndsWithin(player, rendered)) << path;
            EXPECT_TRUE(failed(rendered)) << path;
        }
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

// Opening a FIFO blocks until a writer comes, here never: the player must not
// wait for it when it opens the file, nor when it closes it. The player runs on
// a thread of the test's own, so that one that waits fails instead of hanging.
TEST_F(GStreamerMedia, AFileWhoseOpeningBlocksHoldsUpNeitherOpenNorClose) {
    const std::string fifo = scratch("writerless.fifo");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Result opened = result::fail, played = result::ok, rendered = result::fail;
    bool renderEnded = true;
    std::promise<void> closed;
    std::thread user([&] {
        AudioPlayer player(media);
        opened = player.open(fifo.c_str());
        renderEnded = player.finishOpening(rendered);
        played = player.play();
        player.close();
        closed.set_value();
    });
    const bool closedInTime =
        closed.get_future().wait_for(deadline) == std::future_status::ready;
    EXPECT_TRUE(closedInTime) << "open, play and close returned";

    // A writer that comes and goes lets the opening go on, to the end of the
    // data: the graph left behind is then freed.
    bool freed = false;
    for (int tries = 0; tries < 100 && !freed; ++tries) {
        const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        freed = PlaybinWorker::waitForAllEnded(100 * 1000);
    }
    user.join();
    EXPECT_TRUE(freed) << "the graph is freed once its file lets go";
    if (closedInTime) {
        EXPECT_EQ(opened, result::ok);
        EXPECT_FALSE(renderEnded) << "still opening";
        EXPECT_EQ(played, audioResult::playNeedsStopped) << "nothing to play yet";
    }
    ::unlink(fifo.c_str());
}

}  // namespace
