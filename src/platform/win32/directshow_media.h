#pragma once
#include "audio/media_graph.h"

// The media back end over DirectShow through COM, on the calling thread.
// Destroyed at the process's end, it lets a file's build that is still under
// way end first, for a moment at most.
class DirectShowMediaSystem : public MediaSystem {
public:
    DirectShowMediaSystem() = default;
    ~DirectShowMediaSystem() override;
    DirectShowMediaSystem(const DirectShowMediaSystem&) = delete;
    DirectShowMediaSystem& operator=(const DirectShowMediaSystem&) = delete;

    Result initialize() override;
    void uninitialize() override;
    const char* initializeFailureText() const override { return "CoInitialize Failed!\r\n"; }
    Result createGraph(std::unique_ptr<MediaGraph>& graph) override;
};
