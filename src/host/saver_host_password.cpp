/*
 * Loads the password check when the full saver runs with the user's setting on, and runs the
 * dialog that decides whether the saver may end. requestEnd reads passwordCheckLoaded_ to choose
 * between checkPasswordAndEnd and a direct shutDown. The check path gives up the devices, shows
 * the saver windows, waits for the answer, then either shuts down or creates the devices again
 * from the parameters kept in outputs_.
 */
#include "host/saver_host.h"
#include "host/window_messages.h"

namespace {
constexpr const char* desktopKeyPath = "Control Panel\\Desktop";
constexpr const char* usePasswordValue = "ScreenSaveUsePassword";

// True when the user's desktop settings ask for the screen-saver password.
bool passwordInUse(SettingsStore& store) {
    StoreKey desktop = 0;
    if (!store.openKey(store::userRoot, desktopKeyPath, StoreAccess::read, desktop)) return false;
    std::uint32_t usePassword = 0;
    const bool read = store.readNumber(desktop, usePasswordValue, usePassword);
    store.closeKey(desktop);
    // A setting that cannot be read counts as no password, just like a stored zero.
    return read && usePassword != 0;
}
}  // namespace

// Only the saver mode on the Windows 95/98/Me family asks for the password.
void SaverHost::loadPasswordHook() {
    if (runMode_ != RunMode::Saver || !legacyPassword_) return;
    if (!passwordInUse(services_.store)) return;
    PasswordServices& password = services_.system.password();
    passwordLibraryLoaded_ = password.loadPasswordLibrary();
    // The library can load without the check being found; its own flag then still makes
    // unloadPasswordHook release it.
    passwordCheckLoaded_ = passwordLibraryLoaded_ && password.findPasswordCheck();
}

void SaverHost::unloadPasswordHook() {
    // Both flags are cleared below, so a second call does nothing.
    if (passwordLibraryLoaded_) services_.system.password().unloadPasswordLibrary();
    passwordLibraryLoaded_ = false;
    passwordCheckLoaded_ = false;
}

void SaverHost::runPasswordChange() {
    PasswordServices& password = services_.system.password();
    if (!password.loadChangeLibrary()) return;
    password.changePassword(parentWindow_);
    password.unloadChangeLibrary();
}

// The system's dialog needs the screen: the devices are given up around it and
// made again when the saver goes on.
void SaverHost::checkPasswordAndEnd() {
    giveUpDevices();
    restoreSaverWindows();

    // While the dialog is up, this flag makes requestEnd ignore input and keeps the set-cursor
    // message from hiding the pointer.
    checkingPassword_ = true;
    const bool accepted = services_.system.password().verifyPassword(mainWindow_);
    checkingPassword_ = false;

    if (accepted) {
        outputCount_ = 0;
        shutDown();
        return;
    }
    services_.windows.hideCursor();
    // Movement counted before the dialog must not help to end the saver again.
    mouseMoves_ = 0;
    remakeDevicesAfterRejection();
}

void SaverHost::restoreSaverWindows() {
    for (std::uint32_t i = 0; i < adapters_.count; ++i) {
        const AdapterRecord* adapter = adapters_.find(static_cast<std::int32_t>(i));
        if (!adapter || adapter->window == 0) continue;
        services_.windows.showWindow(adapter->window, showCommand::restore);
        services_.windows.showWindow(adapter->window, showCommand::showMaximized);
    }
}

void SaverHost::remakeDevicesAfterRejection() {
    for (std::uint32_t i = 0; i < outputCount_; ++i) {
        ScreenOutput& output = outputs_[i];
        if (failed(direct3D_->createDevice(output.adapterIndex, output.deviceType, mainWindow_,
                                           output.behaviour, output.presentation,
                                           output.device))) {
            // A failure on one adapter is recorded and skipped, so the others still get their
            // devices.
            recordError(result::deviceNotCreated);
            continue;
        }
        beginOutput(i);
    }
}
