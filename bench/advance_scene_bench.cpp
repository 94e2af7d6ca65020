// Cost of one frame of the scene logic, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "testing/manual_clock.h"
#include "scene/solar_scene.h"

namespace {

// A device that accepts every call and keeps nothing.
class NullDevice : public gfx::Device {
public:
    // The calls that take a reference to fill in, here and for the device caps, leave the caller's
    // structure as it was passed.
    Result testCooperativeLevel() override { return result::ok; }
    Result reset(const gfx::PresentParameters&) override { return result::ok; }
    Result present() override { return result::ok; }
    Result getBackBufferDescription(gfx::SurfaceDescription&) override { return result::ok; }
    Result getDeviceCaps(gfx::DeviceCaps&) override { return result::ok; }
    Result setTransform(std::uint32_t, const gfx::Matrix&) override { return result::ok; }
    Result setRenderState(std::uint32_t, std::uint32_t) override { return result::ok; }
    Result setTextureStageState(std::uint32_t, std::uint32_t, std::uint32_t) override {
        return result::ok;
    }
    Result setLight(std::uint32_t, const gfx::Light&) override { return result::ok; }
    Result lightEnable(std::uint32_t, bool) override { return result::ok; }
    Result setMaterial(const gfx::Material&) override { return result::ok; }
    Result setTexture(std::uint32_t, gfx::Texture*) override { return result::ok; }
    Result setPixelShader(std::uint32_t) override { return result::ok; }
    Result beginStateBlock() override { return result::ok; }
    Result endStateBlock(std::uint32_t& token) override {
        // This is the one success that writes an output, so the caller holds a defined token;
        // every state block gets the same 1, and the apply, capture and delete calls ignore it.
        token = 1;
        return result::ok;
    }
    Result applyStateBlock(std::uint32_t) override { return result::ok; }
    Result captureStateBlock(std::uint32_t) override { return result::ok; }
    Result deleteStateBlock(std::uint32_t) override { return result::ok; }
    Result clear(std::uint32_t, std::uint32_t, float, std::uint32_t) override {
        return result::ok;
    }
    Result beginScene() override { return result::ok; }
    Result endScene() override { return result::ok; }
    Result setStreamSource(std::uint32_t, gfx::VertexBuffer*, std::uint32_t) override {
        return result::ok;
    }
    Result setVertexShader(std::uint32_t) override { return result::ok; }
    Result drawPrimitive(std::uint32_t, std::uint32_t, std::uint32_t) override {
        return result::ok;
    }
    // Both create calls fail and leave the out pointer as it was, so no buffer or texture object
    // ever comes from this device.
    Result createVertexBuffer(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::unique_ptr<gfx::VertexBuffer>&) override {
        return result::fail;
    }
    Result createTexture(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                         std::uint32_t, std::uint32_t, std::unique_ptr<gfx::Texture>&) override {
        return result::fail;
    }
};

// A path of 60 keys, 5 s apart, on a loop past every planet, under every "CAM" id.
class LoopPathLibrary : public ResourceLibrary {
public:
    LoopPathLibrary() {
        const int keys = 60;
        for (int i = 0; i < keys; ++i) {
            const double angle = 6.283185307179586 * i / keys;
            // An ellipse around (370, 590): key 0 lies at (600, 590), key 15 at (370, 1150), key
            // 30 at (140, 590). Key 59, at 295 s, stops one step short of key 0, so no point is
            // given twice.
            const double x = 370 + 230 * std::cos(angle), z = 590 + 560 * std::sin(angle);
            // The longest line formatted below stays under 200 characters, so snprintf never cuts
            // one short.
            char line[512];
            // The velocities are the derivative of x and z per key step, not per second: 230 * 2
            // pi / 60 is about 24.1 and 560 * 2 pi / 60 about 58.6, shortened to 24 and 58. A
            // change to the radii or the key count needs new factors here.
            std::snprintf(line, sizeof line,
                          "pt=%d tim=%f px=%f py=0.000000 pz=%f vx=%f vy=0.000000 vz=%f "
                          "lx=160.000000 ly=0.000000 lz=1140.000000 cx=0.000000 cy=0.000000 "
                          "cz=0.000000 \r\n",
                          i + 1, 5.0 * i, x, z, -24 * std::sin(angle), 58 * std::cos(angle));
            text_ += line;
        }
    }
    // The id is ignored, so whichever path the settings choose gets this text. The pointer goes
    // straight into text_, so it holds only while this library lives, and the size leaves out the
    // terminating zero.
    bool find(const char* type, int, const std::uint8_t*& data, std::size_t& size) override {
        if (std::strcmp(type, "CAM") != 0) return false;
        data = reinterpret_cast<const std::uint8_t*>(text_.data());
        size = text_.size();
        return true;
    }

private:
    std::string text_;
};

void advanceScenePerFrame(benchmark::State& state) {
    SaverSettings settings;
    settings.showDust = 1;
    settings.showPlanetInfo = 1;
    settings.cameraSpeed = 0.75f;
    LoopPathLibrary resources;
    ManualClock clock;
    NullDevice device;
    auto scene = std::make_unique<SolarScene>();
    scene->initScene(settings, resources, 0.0f);

    const float frameSeconds = 1.0f / 60.0f;
    float appTime = 0;
    // Read after initScene, so that the allocations of setting up are not charged to the frames.
    const long allocationsBefore = allocationCount();
    for (auto _ : state) {
        // The application time and the manual clock move by the same step, so both time sources
        // given to the scene agree on the length of a frame.
        appTime += frameSeconds;
        clock.advance(frameSeconds);
        benchmark::DoNotOptimize(scene->advanceScene(appTime, settings, &device, clock));
    }
    // The difference is taken before any counter is stored, because adding a named counter can
    // itself allocate. kAvgIterations then divides by the frames run: 120 allocations over 60
    // frames show as 2.
    const long allocations = allocationCount() - allocationsBefore;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // A snapshot after the last frame, not an average, so it depends on how many iterations were
    // run.
    state.counters["alive_dust"] = static_cast<double>(
        std::count_if(scene->dust().particles().begin(), scene->dust().particles().end(),
                      [](const DustParticle& p) { return p.alive; }));
}
BENCHMARK(advanceScenePerFrame);

}  // namespace

BENCHMARK_MAIN();
