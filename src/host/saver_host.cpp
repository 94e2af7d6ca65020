#include "host/saver_host.h"

#include <cstring>

#include "host/command_line.h"
#include "host/window_messages.h"

namespace {
SaverHost* currentHost = nullptr;
}

SaverHost::SaverHost(const HostServices& services) : services_(services) {
    currentHost = this;
}

SaverHost::~SaverHost() {
    if (currentHost == this) currentHost = nullptr;
}

SaverHost* SaverHost::current() { return currentHost; }

void SaverHost::setRegistryKeyPath(const char* path) {
    std::strncpy(registryKeyPath_, path, sizeof registryKeyPath_ - 1);
}

void SaverHost::loadTitle(std::uint32_t stringId) {
    services_.system.loadString(stringId, title_, titleCapacity);
}

void SaverHost::recordError(Result code) {
    errorPending_ = true;
    errorCode_ = code;
}

void SaverHost::setRunModeFromCommandLine() {
    const CommandLineChoice choice = parseCommandLine(services_.system.commandLine());
    runMode_ = choice.mode;
    parentWindow_ = choice.parentWindow;
}

// Failures are recorded as the pending error, never returned.
Result SaverHost::prepare(ModuleHandle instance) {
    services_.system.setIdlePriority();
    instance_ = instance;
    setRunModeFromCommandLine();
    findMonitors(services_.monitors, monitors_);

    const bool drawingMode = runMode_ == RunMode::Preview || runMode_ == RunMode::Saver ||
                             runMode_ == RunMode::Windowed;
    if (drawingMode && failed(createModeWindows())) recordError(result::fail);
    if (runMode_ == RunMode::Preview && mainWindow_ != 0) runPreviewPause();

    direct3D_ = services_.system.createDirect3D();
    if (!direct3D_) {
        recordError(result::noDirect3D);
        return result::ok;
    }
    const Result once = initializeOnce();
    if (failed(once)) {
        recordError(once);
        return result::ok;
    }
    // The settings are read into the adapter records, so they come last.
    if (!listAdapters()) return result::ok;
    loadUserSettings();
    return result::ok;
}

// About half a second before Direct3D is touched, so the control panel can
// finish showing its preview area.
void SaverHost::runPreviewPause() {
    previewWaiting_ = true;
    services_.windows.postMessage(mainWindow_, message::user, 0, 0);
    WindowMessage taken;
    while (previewWaiting_) {
        if (!services_.windows.getMessage(mainWindow_, taken)) {
            services_.windows.postQuitMessage();
            return;
        }
        services_.windows.dispatchMessage(taken);
    }
}

Result SaverHost::execute() {
    switch (runMode_) {
        case RunMode::Settings:
            if (errorPending_)
                showErrorBox(errorCode_);
            else
                showSettingsDialog();
            break;
        case RunMode::Preview:
        case RunMode::Saver:
        case RunMode::Windowed:
            if (mainWindow_ != 0)
                runFrameLoop();
            else if (runMode_ != RunMode::Preview)
                showErrorBox(errorCode_);
            // A preview without its window has nowhere to show its error, and
            // nothing would ever tell it to end.
            break;
        case RunMode::SetPassword:
            runPasswordChange();
            break;
    }
    adapters_.clear();
    direct3D_.reset();
    return result::ok;
}
