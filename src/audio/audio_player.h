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

    // Closes first. A file that does not render leaves the player Closed with
    // its graph kept until the next open or close.
    Result open(const char* path);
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
};

// The codes of calls made in the wrong state.
namespace audioResult {
constexpr Result playNeedsStopped = makeResult(0x80000000);
constexpr Result rewindNeedsFile = makeResult(0x80000002);
constexpr Result stopNeedsRunning = makeResult(0x80000003);
constexpr Result volumeNeedsFile = makeResult(0x80000004);
}  // namespace audioResult
