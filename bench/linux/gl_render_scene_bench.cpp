// One frame of the flight drawn through the OpenGL binding on Mesa, on a
// private Xvfb: the time it takes and the heap allocations the scene and the
// binding make per frame (the goal is none).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "allocation_counter.h"
#include "testing/flight_saver_rig.h"
// The bindings after the portable headers: Xlib's macros would rename their words.
#include "platform/linux/glx_direct3d.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/x_connection.h"
#include "platform/linux/x_window_system.h"
#include "x_test_session.h"

namespace {

constexpr int width = 640, height = 480;

// The device as the host makes one for a window of the flight's size.
struct GlOutput {
    VirtualDisplay display{width, height};
    XConnection connection;
    LinuxClock clock;
    std::unique_ptr<XWindowSystem> windows;
    std::unique_ptr<GlxDirect3D> direct3D;

    std::unique_ptr<gfx::Device> makeDevice() {
        if (!display.ready()) return nullptr;
        setenv("DISPLAY", display.name().c_str(), 1);
        if (!connection.open(nullptr, false)) return nullptr;
        windows =
            std::make_unique<XWindowSystem>(connection, clock, hack::Target::ownWindow, 0, -1);
        WindowRequest request;
        request.style = windowStyle::windowed;
        request.rect = Rect{0, 0, width, height};
        const WindowHandle window = windows->createSaverWindow(request);
        direct3D = std::make_unique<GlxDirect3D>(connection, *windows);
        gfx::PresentParameters parameters;
        parameters.windowed = 1;
        parameters.deviceWindow = window;
        std::unique_ptr<gfx::Device> device;
        direct3D->createDevice(0, gfx::DeviceType::hardware, window,
                               gfx::CreateFlags::hardwareVertexProcessing, parameters, device);
        return device;
    }
};

// Every optional pass on: labels, dust, the information panel and the frame rate.
void glRenderScenePerFrame(benchmark::State& state) {
    GlOutput output;
    std::unique_ptr<gfx::Device> device = output.makeDevice();
    if (!device) {
        state.SkipWithError("no OpenGL device on the virtual display");
        return;
    }
    auto rig = std::make_unique<FlightRig>(0);
    gfx::Device& drawing = *device;
    rig->addScreen(std::move(device));
    rig->saver.probe().renderArea() = Rect{0, 0, width, height};
    rig->saver.probe().screenArea() = Rect{0, 0, width, height};
    rig->showOverlays(true);
    rig->create();
    float appTime = 1.0f;
    rig->saver.probe().appTime() = appTime;
    rig->saver.advanceScene();
    rig->saver.renderScene();
    drawing.present();

    long allocations = 0;
    for (auto _ : state) {
        appTime += 1.0f / 60.0f;
        rig->saver.probe().appTime() = appTime;
        rig->saver.advanceScene();
        const long before = allocationCount();
        rig->saver.renderScene();
        drawing.present();
        allocations += allocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(glRenderScenePerFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
