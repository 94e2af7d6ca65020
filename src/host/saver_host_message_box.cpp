#include "host/error_messages.h"
#include "host/message_box_motion.h"
#include "host/saver_host.h"

// While an error is pending, the frame loop runs this instead of a frame: the
// devices go, and the error's text drifts over every saver window.
void SaverHost::animateMessageBox() {
    if (outputCount_ > 0) releaseDevices();
    const float dt = messageBoxTimeStep();
    // Loaded once: a later error keeps the first text on screen.
    if (errorText_[0] == 0) messageTextFor(errorCode_, errorText_, errorTextCapacity);
    for (std::uint32_t i = 0; i < monitors_.count; ++i) {
        MonitorRecord& monitor = monitors_.records[i];
        if (monitor.window != 0) stepMessageBox(monitor, dt);
    }
}

// Seconds since the previous step, the same for every monitor; the first is 0.
float SaverHost::messageBoxTimeStep() {
    const std::uint32_t now = services_.timer.milliseconds();
    if (lastMessageBoxStepMs_ == 0) lastMessageBoxStepMs_ = now;
    const std::uint32_t elapsed = now - lastMessageBoxStepMs_;  // wraps with the clock
    lastMessageBoxStepMs_ = now;
    return static_cast<float>(elapsed) * 0.001f;
}

void SaverHost::stepMessageBox(MonitorRecord& monitor, float dt) {
    WindowSystem& windows = services_.windows;
    const bool preview = runMode_ == RunMode::Preview;
    const Rect area = messageArea(monitor);
    MessageBoxState& box = monitor.messageBox;
    if (!messageBox::isPlaced(box)) {
        messageBox::place(box, area, preview);
        if (preview) {
            windows.invalidateWindow(monitor.window);
            windows.updateWindow(monitor.window);
        }
        return;
    }

    // Only the pixels the box leaves and enters are painted again. The preview's
    // box has no speed, so it stays.
    const Rect before = messageBox::pixelRect(box);
    messageBox::move(box, area, dt);
    const Rect after = messageBox::pixelRect(box);
    if (after.left == before.left && after.top == before.top) return;
    windows.invalidateRect(monitor.window, before);
    windows.invalidateRect(monitor.window, after);
    windows.updateWindow(monitor.window);
}

// Where a monitor's box moves and what is black around it: in full screen the
// monitor in its window's coordinates, otherwise the one window's client area.
Rect SaverHost::messageArea(const MonitorRecord& monitor) {
    if (runMode_ != RunMode::Saver) return screenArea_;
    return services_.windows.screenToClient(monitor.window, monitor.screenRect);
}

// The record that holds the window's box. The windowed modes keep theirs in the
// first record wherever the window is, so the monitor under it does not tell.
MonitorRecord* SaverHost::monitorOfWindow(WindowHandle window) {
    for (std::uint32_t i = 0; i < monitors_.count; ++i) {
        if (window != 0 && monitors_.records[i].window == window) return &monitors_.records[i];
    }
    return nullptr;
}

// The box with its text in the middle, on black. Without an error no box is
// placed, so the whole window is black.
void SaverHost::paintMessageArea(WindowHandle window, PaintContext context) {
    const MonitorRecord* monitor = monitorOfWindow(window);
    if (monitor == nullptr) return;
    WindowSystem& windows = services_.windows;
    if (messageBox::isPlaced(monitor->messageBox)) {
        const Rect box = messageBox::pixelRect(monitor->messageBox);
        windows.fillWindowColour(context, box);
        windows.frameBlack(context, box);
        const std::int32_t textHeight = windows.measureText(context, errorText_, box);
        Rect text = box;
        text.top = (box.top + box.bottom - textHeight) / 2;
        windows.drawText(context, errorText_, text);
        windows.excludeClip(context, box);
    }
    windows.fillBlack(context, messageArea(*monitor));
}

// ---------------------------------------------------------------------------
// Error texts and the error message box
// ---------------------------------------------------------------------------

bool SaverHost::messageTextFor(Result code, char* buffer, int capacity) {
    const std::uint32_t id = errorTextIdFor(code);
    services_.system.loadString(id, buffer, capacity);
    return id != generalErrorTextId;
}

Result SaverHost::showErrorBox(Result code) {
    char text[512] = {};
    messageTextFor(code, text, sizeof text);
    services_.system.showErrorMessage(mainWindow_, text, title_);
    return code;
}
