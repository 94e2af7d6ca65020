#include <cstdio>

#include "host/saver_host.h"
#include "host/window_messages.h"

namespace {
constexpr std::uint32_t sleepBeforeFrameMs = 10;
// The camera and the ticker read the previous frame's time, so the second frame
// at the moment shows it and the third shows it unchanged.
constexpr std::uint32_t pinnedFramesBeforeReport = 3;
}  // namespace

Result SaverHost::runFrameLoop() {
    legacyPassword_ = services_.system.platformId() == versionPlatform::legacyPasswordFamily;
    loadPasswordHook();
    services_.timer(FrameTimer::Command::Start);

    if (!errorPending_) {
        const Result beforeSetUp = beforeDeviceSetUp();
        if (failed(beforeSetUp)) {
            showErrorBox(beforeSetUp);
            return beforeSetUp;
        }
        setUpDevices();
    }
    if (runMode_ == RunMode::Saver) services_.system.setScreenSaverRunning(true);

    WindowMessage taken;
    for (;;) {
        if (services_.windows.peekMessage(taken)) {
            if (taken.message == message::quit) break;
            services_.windows.dispatchMessage(taken);
            continue;
        }
        services_.system.sleep(sleepBeforeFrameMs);
        if (windowsGone()) {
            shutDown();  // its quit message ends the loop
            continue;
        }
        if (errorPending_)
            animateMessageBox();
        else
            drawFrame();
    }
    return result::ok;
}

// A killed control panel takes the preview's window along without a message:
// with its window, or the preview's parent, gone the saver would draw into
// nothing for ever.
bool SaverHost::windowsGone() {
    if (!services_.windows.windowExists(mainWindow_)) return true;
    return runMode_ == RunMode::Preview && !services_.windows.windowExists(parentWindow_);
}

void SaverHost::drawFrame() {
    if (pinnedClock_) pinnedClock_->nextFrame();
    appTime_ = services_.timer(FrameTimer::Command::Application);
    elapsedTime_ = static_cast<float>(services_.timer(FrameTimer::Command::Elapsed));
    advanceScene();
    refreshFrameStatistics();

    for (std::uint32_t i = 0; i < outputCount_; ++i) {
        selectOutput(i);
        ScreenOutput& output = outputs_[i];
        if (!output.device) continue;
        if (!prepareOutputForDrawing(output)) return;  // lost: nothing is presented
        renderScene();
    }
    presentOutputs();
    if (pinnedClock_) reportPinnedMoment();
}

void SaverHost::reportPinnedMoment() {
    if (!pinnedClock_->standing() || pinnedFramesPresented_ > pinnedFramesBeforeReport) return;
    if (++pinnedFramesPresented_ == pinnedFramesBeforeReport)
        services_.system.debugOutput("pinned moment drawn\n");
}

// False when the device is lost and the whole frame must be skipped.
bool SaverHost::prepareOutputForDrawing(ScreenOutput& output) {
    const Result level = output.device->testCooperativeLevel();
    if (level == result::deviceLost) return false;
    if (level != result::deviceNotReset) return true;

    // A window's device takes the desktop's format, which may have changed,
    // and the window's size: a window that follows another can be resized.
    AdapterRecord* adapter = adapters_.find(static_cast<std::int32_t>(output.adapterIndex));
    if (windowed_ && adapter && direct3D_)
        direct3D_->getAdapterDisplayMode(output.adapterIndex, adapter->desktopMode);
    if (windowed_ && services_.windows.getClientRect(mainWindow_, screenArea_))
        renderArea_ = screenArea_;
    if (output.resourcesAcquired) {
        releaseSceneResources();
        output.resourcesAcquired = false;
    }
    if (failed(output.device->reset(output.presentation))) {
        errorPending_ = true;
        return true;
    }
    if (failed(createSceneResources())) {
        errorPending_ = true;
        return true;
    }
    output.resourcesAcquired = true;
    if (pinnedClock_) {
        // The scene flies anew from here: the same moment, then its report, again.
        pinnedClock_->startAgain();
        pinnedFramesPresented_ = 0;
    }
    return true;
}

void SaverHost::presentOutputs() {
    for (std::uint32_t i = 0; i < outputCount_; ++i) {
        if (!outputs_[i].device) continue;
        selectOutput(i);
        outputs_[i].device->present();
    }
}

void SaverHost::refreshFrameStatistics() {
    const double now = services_.timer(FrameTimer::Command::Absolute);
    ++frameCount_;
    const double sinceLast = now - static_cast<double>(lastMeasurementTime_);
    if (sinceLast > 1.0) {
        framesPerSecond_ = static_cast<float>(frameCount_ / sinceLast);
        frameCount_ = 0;
        lastMeasurementTime_ = static_cast<float>(now);
        // Benchmarks and the end-to-end tests read the rate from the debugger output.
        char line[32];
        std::snprintf(line, sizeof line, "fps %.2f\n", static_cast<double>(framesPerSecond_));
        services_.system.debugOutput(line);
    }
}
