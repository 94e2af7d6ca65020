#pragma once
#include <cstdint>
#include <memory>

#include "core/result.h"

// The media back end the soundtrack plays through: one filter graph per open
// file, and the process's media runtime (COM on Windows). Every call returns
// the platform's own result code unchanged.
class MediaGraph {
public:
    virtual ~MediaGraph() = default;

    // Starts building the playback chain for the file, where the build cannot
    // hold up the caller: a huge file can take the decoders many seconds. The
    // path is in the ANSI code page. A failure means the build never started.
    virtual Result beginRender(const char* path) = 0;
    // Never blocks: false while the build runs; once it has ended, true with
    // its result. A graph may be destroyed while it builds; that never waits.
    virtual bool renderEnded(Result& rendered) = 0;
    // Playback starts or stops asynchronously.
    virtual Result run() = 0;
    virtual Result stop() = 0;
    virtual Result seekToStart() = 0;
    // Hundredths of a decibel: 0 is full volume, -10000 silence.
    virtual Result setVolume(std::int32_t level) = 0;
    // Never blocks: success with the event code when the stream has ended, a
    // time-out failure while it still plays.
    virtual Result pollCompletion(std::int32_t& eventCode) = 0;
};

namespace media {
constexpr std::int32_t completeEvent = 1;  // EC_COMPLETE
}  // namespace media

class MediaSystem {
public:
    virtual ~MediaSystem() = default;

    // Initialises the media runtime on the calling thread; a success is to be
    // undone by exactly one uninitialize.
    virtual Result initialize() = 0;
    virtual void uninitialize() = 0;
    // What the user is told when initialize fails, in the runtime's own words.
    virtual const char* initializeFailureText() const = 0;
    // A new, empty graph; `graph` stays empty on failure.
    virtual Result createGraph(std::unique_ptr<MediaGraph>& graph) = 0;
};
