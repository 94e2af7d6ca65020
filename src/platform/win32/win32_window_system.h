/*
 * Implements the host's window interface on one module handle. The host sets things up with
 * registerSaverClass and then createSaverWindow, pumps messages with peekMessage or getMessage
 * followed by dispatchMessage, and paints inside paintWindow. Windows are not tracked here:
 * callers keep the handles and pass them back.
 */
#pragma once
#include <windows.h>

#include "host/window_system.h"

// Windows, messages and painting over user32 and gdi32.
class Win32WindowSystem : public WindowSystem {
public:
    explicit Win32WindowSystem(HINSTANCE instance) : instance_(instance) {}

    void registerSaverClass() override;
    WindowHandle createSaverWindow(const WindowRequest& request) override;
    // False leaves rect unchanged.
    bool getClientRect(WindowHandle window, Rect& rect) override;
    void moveTopmost(WindowHandle window, const Rect& rect) override;
    Rect adjustWindowRect(const Rect& client, std::uint32_t style) override;
    void postMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    // Does not wait; false means that the queue is empty.
    bool peekMessage(WindowMessage& message) override;
    // Waits for a message; false means quit or an error, and message is then unchanged.
    bool getMessage(WindowHandle window, WindowMessage& message) override;
    void dispatchMessage(const WindowMessage& message) override;
    void postQuitMessage() override;
    std::intptr_t defaultWindowProc(const WindowMessage& message) override;
    void setTimer(WindowHandle window, std::uint32_t id, std::uint32_t milliseconds) override;
    void killTimer(WindowHandle window, std::uint32_t id) override;
    void hideCursor() override;
    void showWindow(WindowHandle window, std::uint32_t command) override;
    bool windowExists(WindowHandle window) override;
    Rect screenToClient(WindowHandle window, const Rect& screenRect) override;
    void invalidateRect(WindowHandle window, const Rect& rect) override;
    void invalidateWindow(WindowHandle window) override;
    void updateWindow(WindowHandle window) override;
    // Calls the painter before returning, and skips it when the system gives no context.
    void paintWindow(WindowHandle window, WindowPainter& painter) override;
    void fillBlack(PaintContext context, const Rect& rect) override;
    void fillWindowColour(PaintContext context, const Rect& rect) override;
    void frameBlack(PaintContext context, const Rect& rect) override;
    // Returns the height that drawText needs for the same text and width.
    std::int32_t measureText(PaintContext context, const char* text, const Rect& rect) override;
    void drawText(PaintContext context, const char* text, const Rect& rect) override;
    void excludeClip(PaintContext context, const Rect& rect) override;

private:
    // Identifies the module that registers the window class and supplies its icon; both
    // registering and creating must use the same one.
    HINSTANCE instance_;
};
