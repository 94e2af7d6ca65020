#pragma once
#include "audio/media_graph.h"

// The media back end over GStreamer: one `playbin` per open file, playing its
// audio only (a video file never opens a window), through the system's default
// sink. Every state change is asynchronous, so neither a huge file nor a slow
// device holds up the caller: a file that cannot be opened fails at once, one
// that cannot be decoded fails on GStreamer's own threads and stays silent.
//
// GStreamer cannot be started again once shut down, so initialize starts it
// for the rest of the process and uninitialize leaves it running.
class GStreamerMediaSystem : public MediaSystem {
public:
    Result initialize() override;
    void uninitialize() override;
    Result createGraph(std::unique_ptr<MediaGraph>& graph) override;
};
