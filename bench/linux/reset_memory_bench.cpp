// What each resize of the hack's window keeps: the real `orbivane` in a window
// of a private Xvfb, the window resized back and forth, each size held until
// the hack's own window has followed it and a few frames are drawn at it (a
// device reset each), and the hack's resident memory before and after. The
// first ten resizes are counted apart: the driver compiles its shaders for the
// sizes and states it meets then.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "x_test_session.h"

namespace {

constexpr int width = 640, height = 480;

double residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

// Until the hack's window has the size, at most two seconds.
bool followed(Display* display, Window window, int w, int h) {
    for (int tries = 0; tries < 200; ++tries) {
        int seenWidth = 0, seenHeight = 0;
        if (firstChildSize(display, window, seenWidth, seenHeight) && seenWidth == w &&
            seenHeight == h)
            return true;
        usleep(10000);
    }
    return false;
}

void hackResizeMemory(benchmark::State& state) {
    VirtualDisplay x(1024, 768);
    if (!x.ready()) {
        state.SkipWithError("no virtual display");
        return;
    }
    const Window window = x.makeWindow(width, height);
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", window);
    HackProcess hack(x.name(), {"-window-id", id, "--mute"}, nullptr);
    if (!hack.waitFor("fps ", 120)) {
        state.SkipWithError("the hack does not draw");
        return;
    }
    int resizes = 0;
    const auto resize = [&] {
        const int w = resizes % 2 ? width : width - 40, h = resizes % 2 ? height : height - 30;
        ++resizes;
        XResizeWindow(x.display(), window, unsigned(w), unsigned(h));
        XSync(x.display(), False);
        // Frames at the new size: the reset comes with the first of them.
        const bool done = followed(x.display(), window, w, h);
        usleep(150000);
        return done;
    };
    const double start = residentKilobytes(hack.pid());
    for (int settling = 0; settling < 10; ++settling) resize();
    const double before = residentKilobytes(hack.pid());
    const int counted = resizes;
    for (auto _ : state) {
        if (!resize()) {
            state.SkipWithError("the hack does not follow its window");
            return;
        }
    }
    state.counters["resident_MB_first_10"] = (before - start) / 1024;
    state.counters["resident_kB_per_resize"] =
        benchmark::Counter((residentKilobytes(hack.pid()) - before) / (resizes - counted));
    state.counters["resident_MB_after"] = residentKilobytes(hack.pid()) / 1024;
}
BENCHMARK(hackResizeMemory)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
