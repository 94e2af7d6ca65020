#pragma once
#include <cstdint>
#include <memory>

#include "audio/media_graph.h"
#include "core/result.h"

// One media file played through one graph, with an explicit state. Calls in
// the wrong state return their own code and change nothing; failures of the
// graph are passed back unchanged and leave the state as it was.
class AudioPlayer {
public:
    enum class State { Closed, Stopped, Running };

    static constexpr std::int32_t silentVolume = -10000;
    static constexpr std::int32_t fullVolume = 0;

    explicit AudioPlayer(MediaSystem& media) : media_(media) {}
    ~AudioPlayer() { close(); }
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Closes first, then starts rendering the file into a new graph; the
    // player stays Closed until finishOpening sees the file rendered. A file
    // that does not render leaves it Closed with its graph kept until the next
    // open or close.
    Result open(const char* path);
    // True while the file given to open is still rendering.
    bool opening() const { return opening_; }
    // Never blocks: false while the file renders or when nothing is opening;
    // once the render has ended, true with its result, and Stopped if it rendered.
    bool finishOpening(Result& rendered);
    Result play();
    Result stop();
    // Stops (whatever that answers), then seeks to the start.
    Result rewind();
    // Clamps to silentVolume..fullVolume.
    Result setVolume(std::int32_t level);
    // True only while Running and once the stream has played to its end.
    bool hasFinished();
    void close();

    State state() const { return state_; }
    bool hasGraph() const { return graph_ != nullptr; }

private:
    MediaSystem& media_;
    std::unique_ptr<MediaGraph> graph_;
    State state_ = State::Closed;
    bool opening_ = false;
};

// The codes of calls made in the wrong state.
namespace audioResult {
constexpr Result playNeedsStopped = makeResult(0x80000000);
constexpr Result rewindNeedsFile = makeResult(0x80000002);
constexpr Result stopNeedsRunning = makeResult(0x80000003);
constexpr Result volumeNeedsFile = makeResult(0x80000004);
}  // namespace audioResult
