#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/media_graph.h"
#include "testing/result_cues.h"

// The media back end of the unit tests: graphs that play nothing, log every
// call in order and answer from scripts, so tests can drive each failure.
namespace scriptedMedia {
constexpr Result notInitialised = makeResult(0x800401F0);  // CO_E_NOTINITIALIZED
constexpr Result fileNotFound = makeResult(0x80070002);
constexpr Result timedOut = makeResult(0x80004004);  // E_ABORT, the zero wait's answer
}  // namespace scriptedMedia

class ScriptedMediaSystem : public MediaSystem {
public:
    // Files that render; any other path fails with fileNotFound.
    std::set<std::string> playableFiles;
    // Set by the test when the stream has played to its end; a seek clears it.
    bool trackEnded = false;
    // The event code an ended stream reports: EC_COMPLETE, or an abort's code.
    std::int32_t endEvent = media::completeEvent;
    // While set, renders under way have not ended, as with a huge file.
    bool rendersHeld = false;

    gfx::ResultScript initializeResults;
    gfx::ResultScript createResults;
    gfx::ResultScript beginRenderResults;
    gfx::ResultScript runResults;
    gfx::ResultScript stopResults;
    gfx::ResultScript seekResults;
    gfx::ResultScript volumeResults;

    // Every call in order: "initialize", "create", "render <path>", "run",
    // "stop", "seek", "volume <level>", "poll", "release", "uninitialize".
    std::vector<std::string> calls;
    int liveGraphs = 0;
    // Initialisations not yet undone.
    int initialisedDepth = 0;

    Result initialize() override;
    void uninitialize() override;
    const char* initializeFailureText() const override { return "the scripted runtime failed"; }
    Result createGraph(std::unique_ptr<MediaGraph>& graph) override;

    int count(const std::string& call) const;
    // The calls from `from` on, space separated.
    std::string summary(std::size_t from = 0) const;
};
