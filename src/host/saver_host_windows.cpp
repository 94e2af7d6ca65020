/*
 * Creates the windows for the run mode and turns their messages into painting, preview timing or
 * the end of the program. Input passes from handleWindowMessage to requestEnd, which drops it,
 * starts the password check or calls shutDown, depending on the mode and checkingPassword_.
 * Messages that are not answered here go on to the default window procedure. createModeWindows has
 * to fill mainWindow_ first, since the password check and the remaking of devices use it.
 */
#include "host/saver_host.h"
#include "host/window_messages.h"

namespace {
constexpr std::uint32_t previewPauseMs = 500;
constexpr std::uint32_t movesBeforeEnd = 5;
constexpr Rect windowedClientArea{50, 50, 650, 450};

std::int32_t lowWord(std::intptr_t value) {
    // The halves are signed, because positions left of or above the origin are negative: 0xFFF6
    // has to read as -10, not 65526.
    return static_cast<std::int16_t>(static_cast<std::uintptr_t>(value) & 0xFFFF);
}
std::int32_t highWord(std::intptr_t value) {
    return static_cast<std::int16_t>((static_cast<std::uintptr_t>(value) >> 16) & 0xFFFF);
}

bool isSwallowedSystemCommand(std::uintptr_t command) {
    return command == systemCommand::close || command == systemCommand::screenSave ||
           command == systemCommand::nextWindow || command == systemCommand::previousWindow;
}
}  // namespace

Result SaverHost::createModeWindows() {
    WindowSystem& windows = services_.windows;
    windows.registerSaverClass();

    if (runMode_ == RunMode::Preview || runMode_ == RunMode::Windowed) {
        WindowRequest request;
        request.title = title_;
        if (runMode_ == RunMode::Preview) {
            Rect parentClient;
            // The preview takes its size from the parent's client area, so it cannot be made
            // without that rectangle.
            if (!windows.getClientRect(parentWindow_, parentClient)) return result::fail;
            request.style = windowStyle::child | windowStyle::visible;
            request.rect = windows.adjustWindowRect(parentClient, request.style);
            request.parentOrOwner = parentWindow_;
        } else {
            request.style = windowStyle::windowed;
            request.rect = windows.adjustWindowRect(windowedClientArea, request.style);
        }
        mainWindow_ = windows.createSaverWindow(request);
        if (mainWindow_ == 0) return result::fail;
        // The single window is also entered in the first monitor record, where the full saver
        // keeps its windows.
        if (monitors_.count > 0) monitors_.records[0].window = mainWindow_;
        windows.getClientRect(mainWindow_, screenArea_);
        renderArea_ = screenArea_;
        return result::ok;
    }

    mainWindow_ = 0;
    for (std::uint32_t i = 0; i < monitors_.count; ++i) {
        MonitorRecord& monitor = monitors_.records[i];
        if (monitor.monitorHandle == 0) continue;
        WindowRequest request;
        request.extendedStyle = windowStyle::extendedTopmost;
        request.style = windowStyle::popup | windowStyle::visible;
        request.rect = monitor.screenRect;
        // This is zero for the first window and the first window's handle for the rest, so the
        // later windows are owned by it and Windows destroys them along with it.
        request.parentOrOwner = mainWindow_;
        request.title = title_;
        monitor.window = windows.createSaverWindow(request);
        if (monitor.window == 0) return result::fail;
        if (mainWindow_ == 0) mainWindow_ = monitor.window;
    }
    // If no monitor had a handle, the loop made nothing and the start counts as failed.
    return mainWindow_ != 0 ? result::ok : result::fail;
}

std::intptr_t SaverHost::handleWindowMessage(const WindowMessage& m) {
    const bool saver = runMode_ == RunMode::Saver;
    const bool windowed = runMode_ == RunMode::Windowed;
    switch (m.message) {
        case message::destroy:
            // requestEnd ignores the preview, so the loss of its window has to shut down directly.
            if (runMode_ == RunMode::Preview || windowed) shutDown();
            break;
        case message::paint:
            paintWindow(m.window);
            return 0;
        case message::activateApp:
            // A zero wParam means that the application is being deactivated.
            if (m.wParam == 0 && !windowed) requestEnd();
            break;
        case message::setCursor:
            if (saver && !checkingPassword_) {
                services_.windows.hideCursor();
                // A nonzero answer stops further cursor handling; the default procedure would set
                // the class cursor again.
                return 1;
            }
            break;
        case message::keyDown:
        case message::leftButtonDown:
        case message::rightButtonDown:
        case message::middleButtonDown:
            if (!windowed) requestEnd();
            break;
        case message::sysCommand:
            // Returning here keeps the command from the default procedure, which would carry it
            // out.
            if (saver && isSwallowedSystemCommand(m.wParam)) return 0;
            break;
        case message::timer:
            // Windows timers repeat, so the first tick both ends the wait and kills the timer that
            // the user message started.
            previewWaiting_ = false;
            services_.windows.killTimer(m.window, previewTimerId);
            break;
        case message::mouseMove:
            if (!windowed) handleMouseMove(m.lParam);
            break;
        case message::powerBroadcast:
            // With a check loaded, requestEnd would open the password dialog, so a suspend request
            // is then left to the default procedure.
            if (m.wParam == powerSuspendRequest && !passwordCheckLoaded_) requestEnd();
            break;
        case message::user:
            services_.windows.setTimer(m.window, previewTimerId, previewPauseMs);
            break;
        default:
            break;
    }
    return services_.windows.defaultWindowProc(m);
}

// The system sends mouse messages without movement too; only new positions
// count, and the sixth of them ends the saver.
void SaverHost::handleMouseMove(std::intptr_t lParam) {
    const std::int32_t x = lowWord(lParam);
    const std::int32_t y = highWord(lParam);
    if (x == lastMouseX_ && y == lastMouseY_) return;
    lastMouseX_ = x;
    lastMouseY_ = y;
    ++mouseMoves_;
    if (mouseMoves_ > movesBeforeEnd) requestEnd();
}

void SaverHost::requestEnd() {
    // The preview is never ended by input. The saver ignores requests while the dialog is open, so
    // a key press cannot open a second dialog on top of the first.
    const bool acts = runMode_ == RunMode::Windowed ||
                      (runMode_ == RunMode::Saver && !checkingPassword_);
    if (!acts) return;
    if (runMode_ == RunMode::Saver && legacyPassword_ && passwordCheckLoaded_) {
        checkPasswordAndEnd();
        return;
    }
    shutDown();
}

void SaverHost::shutDown() {
    // The paths that end the host here meet in this order: devices, general clean-up, password
    // library, then the quit message. The library goes only after verifyPassword has returned.
    if (runMode_ == RunMode::Saver) services_.system.setScreenSaverRunning(false);
    releaseDevices();
    cleanUpOnExit();
    unloadPasswordHook();
    services_.windows.postQuitMessage();
}

void SaverHost::paintWindow(WindowHandle window) {
    // The painter lives on the stack, which is enough because it is called back within
    // paintWindow, between BeginPaint and EndPaint.
    struct Painter final : WindowPainter {
        Painter(SaverHost& host, WindowHandle window) : host(host), window(window) {}
        void paint(PaintContext context) override { host.paintWindowContents(window, context); }
        SaverHost& host;
        WindowHandle window;
    } painter{*this, window};
    services_.windows.paintWindow(window, painter);
}

// The preview stays black between its frames; everywhere else the message area
// is painted, which without an error is black too.
void SaverHost::paintWindowContents(WindowHandle window, PaintContext context) {
    if (runMode_ != RunMode::Preview || errorPending_) {
        paintMessageArea(window, context);
        return;
    }
    Rect client;
    if (services_.windows.getClientRect(window, client)) services_.windows.fillBlack(context, client);
}
