#pragma once
#include "audio/media_graph.h"

// The media back end over DirectShow through COM, on the calling thread.
class DirectShowMediaSystem : public MediaSystem {
public:
    Result initialize() override;
    void uninitialize() override;
    const char* initializeFailureText() const override { return "CoInitialize Failed!\r\n"; }
    Result createGraph(std::unique_ptr<MediaGraph>& graph) override;
};
