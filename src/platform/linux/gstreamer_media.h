#pragma once
#include "audio/media_graph.h"

// The media back end over GStreamer: one `playbin` per open file, playing its
// audio only (a video file never opens a window), through the system's default
// sink. Every state change is made on the graph's own thread, so neither a
// file that blocks nor a hung sound device holds up the caller: a file that
// cannot be opened or decoded fails on those threads and stays silent, and a
// graph destroyed while a change waits is freed once that change returns.
//
// GStreamer cannot be started again once shut down, so initialize starts it
// for the rest of the process and uninitialize leaves it running.
class GStreamerMediaSystem : public MediaSystem {
public:
    GStreamerMediaSystem() = default;
    // Gives the graphs still being freed a moment to finish; one held up by
    // its file or its device is left behind, as the process ends anyway.
    ~GStreamerMediaSystem() override;
    GStreamerMediaSystem(const GStreamerMediaSystem&) = delete;
    GStreamerMediaSystem& operator=(const GStreamerMediaSystem&) = delete;

    Result initialize() override;
    void uninitialize() override;
    const char* initializeFailureText() const override {
        return "GStreamer could not be started";
    }
    Result createGraph(std::unique_ptr<MediaGraph>& graph) override;
};
