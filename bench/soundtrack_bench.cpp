// Cost of the soundtrack's share of a frame: the check for a rendered file and
// the poll clock every frame, and the question to the graph whether the track
// has ended every 1.5 s.
#include <benchmark/benchmark.h>

#include "audio/poll_clock.h"
#include "audio/soundtrack.h"

namespace {

// A graph that plays for ever and answers at once.
class NullGraph : public MediaGraph {
public:
    Result beginRender(const char*) override { return result::ok; }
    bool renderEnded(Result& rendered) override {
        rendered = result::ok;
        return true;
    }
    Result run() override { return result::ok; }
    Result stop() override { return result::ok; }
    Result seekToStart() override { return result::ok; }
    Result setVolume(std::int32_t) override { return result::ok; }
    Result pollCompletion(std::int32_t& eventCode) override {
        eventCode = 0;
        return makeResult(0x80004004);  // still playing
    }
};

class NullMediaSystem : public MediaSystem {
public:
    Result initialize() override { return result::ok; }
    void uninitialize() override {}
    const char* initializeFailureText() const override { return "no media"; }
    Result createGraph(std::unique_ptr<MediaGraph>& graph) override {
        graph = std::make_unique<NullGraph>();
        return result::ok;
    }
};

void soundtrackStepPerFrame(benchmark::State& state) {
    NullMediaSystem media;
    Soundtrack soundtrack(media);
    SaverSettings settings;
    settings.defaultAudioOn = 1;
    soundtrack.initialiseMedia();
    soundtrack.startPlayer(settings);
    SoundtrackPollClock pollClock;
    double appTime = 0;
    for (auto _ : state) {
        appTime += 1.0 / 60.0;
        soundtrack.playWhenOpened();
        if (pollClock.advance(appTime)) soundtrack.restartIfFinished();
        benchmark::DoNotOptimize(pollClock.pollClock);
    }
}

}  // namespace

BENCHMARK(soundtrackStepPerFrame);

BENCHMARK_MAIN();
