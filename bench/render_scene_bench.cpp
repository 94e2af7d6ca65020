// One frame of drawing against the recording device: the device calls it
// issues and the heap allocations it makes (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "testing/flight_saver_rig.h"

namespace {

using gfx::CallKind;

struct Counts {
    double draws = 0, renderStates = 0, stageStates = 0, otherStates = 0;
};

Counts countCalls(const gfx::CallLog& log) {
    Counts c;
    c.draws = static_cast<double>(log.count(CallKind::drawPrimitive));
    c.renderStates = static_cast<double>(log.count(CallKind::setRenderState));
    c.stageStates = static_cast<double>(log.count(CallKind::setTextureStageState));
    for (CallKind kind : {CallKind::setTransform, CallKind::setMaterial, CallKind::setTexture,
                          CallKind::lightEnable, CallKind::setStreamSource,
                          CallKind::setVertexShader, CallKind::applyStateBlock,
                          CallKind::captureStateBlock}) {
        c.otherStates += static_cast<double>(log.count(kind));
    }
    return c;
}

// Every optional pass on: labels, dust, the information panel and the frame rate.
void renderScenePerFrame(benchmark::State& state) {
    // A plain recording device: the rig's snapshot device keeps a copy per draw.
    auto rig = std::make_unique<FlightRig>(0);
    rig->addScreen(std::make_unique<gfx::RecordingDevice>(rig->log));
    rig->showOverlays(true);
    rig->create();
    float appTime = 1.0f;
    rig->saver.probe().appTime() = appTime;
    rig->saver.advanceScene();
    rig->saver.renderScene();  // the device's state maps get their keys here

    Counts total;
    long allocations = 0;
    for (auto _ : state) {
        appTime += 1.0f / 60.0f;
        rig->saver.probe().appTime() = appTime;
        rig->saver.advanceScene();
        rig->log->clear();
        const long before = allocationCount();
        rig->saver.renderScene();
        allocations += allocationCount() - before;
        const Counts frame = countCalls(*rig->log);
        total.draws += frame.draws;
        total.renderStates += frame.renderStates;
        total.stageStates += frame.stageStates;
        total.otherStates += frame.otherStates;
    }
    const auto perFrame = [](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    state.counters["draw_calls"] = perFrame(total.draws);
    state.counters["render_states"] = perFrame(total.renderStates);
    state.counters["stage_states"] = perFrame(total.stageStates);
    state.counters["other_state_calls"] = perFrame(total.otherStates);
    state.counters["allocations_per_frame"] = perFrame(static_cast<double>(allocations));
}
BENCHMARK(renderScenePerFrame);

}  // namespace

BENCHMARK_MAIN();
