/*
 * Answers media calls from result scripts and flags instead of playing anything.
 * ScriptedMediaSystem holds the scripts, the flags and the call log, and the graphs it creates use
 * them through a reference, so one log shows the order across the system and its graphs. A test
 * queues results, runs the code and then reads the log with count or summary.
 */
#include "testing/scripted_media.h"

#include <algorithm>

namespace {

class ScriptedGraph : public MediaGraph {
public:
    // The system must outlive its graphs, since even the destructor writes to it.
    explicit ScriptedGraph(ScriptedMediaSystem& media) : media_(media) { ++media_.liveGraphs; }
    ~ScriptedGraph() override {
        --media_.liveGraphs;
        media_.calls.push_back("release");
    }

    Result beginRender(const char* path) override {
        path_ = path;
        return log(std::string("render ") + path, media_.beginRenderResults.next());
    }
    // Not logged: the saver asks once a frame.
    bool renderEnded(Result& rendered) override {
        if (media_.rendersHeld) return false;
        rendered = media_.playableFiles.count(path_) ? result::ok : scriptedMedia::fileNotFound;
        return true;
    }
    Result run() override { return log("run", media_.runResults.next()); }
    Result stop() override { return log("stop", media_.stopResults.next()); }
    Result seekToStart() override {
        const Result sought = log("seek", media_.seekResults.next());
        // Only a successful seek rewinds, so after a failed one pollCompletion still reports the
        // end.
        if (succeeded(sought)) media_.trackEnded = false;
        return sought;
    }
    Result setVolume(std::int32_t level) override {
        return log("volume " + std::to_string(level), media_.volumeResults.next());
    }
    Result pollCompletion(std::int32_t& eventCode) override {
        media_.calls.push_back("poll");
        // eventCode is written only once the track has ended.
        if (!media_.trackEnded) return scriptedMedia::timedOut;
        eventCode = media_.endEvent;
        return result::ok;
    }

private:
    Result log(const std::string& call, Result r) {
        media_.calls.push_back(call);
        return r;
    }

    ScriptedMediaSystem& media_;
    std::string path_;
};

}  // namespace

Result ScriptedMediaSystem::initialize() {
    calls.push_back("initialize");
    const Result r = initializeResults.next();
    if (succeeded(r)) ++initialisedDepth;
    return r;
}

void ScriptedMediaSystem::uninitialize() {
    calls.push_back("uninitialize");
    --initialisedDepth;
}

// A refusal for missing initialisation takes nothing from createResults, so queued results wait
// for the next initialised call. graph is replaced only on success.
Result ScriptedMediaSystem::createGraph(std::unique_ptr<MediaGraph>& graph) {
    calls.push_back("create");
    // Like COM, creation without an initialised runtime fails.
    const Result r = initialisedDepth > 0 ? createResults.next() : scriptedMedia::notInitialised;
    if (succeeded(r)) graph = std::make_unique<ScriptedGraph>(*this);
    return r;
}

// Compares whole entries: "render" does not match "render a.mid".
int ScriptedMediaSystem::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// With the calls initialize, create and run, a from of 1 gives "create run"; a from past the end
// gives an empty text.
std::string ScriptedMediaSystem::summary(std::size_t from) const {
    std::string text;
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (!text.empty()) text += ' ';
        text += calls[i];
    }
    return text;
}
