#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"

struct WindowMessage {
    WindowHandle window = 0;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

struct WindowRequest {
    std::uint32_t extendedStyle = 0;
    std::uint32_t style = 0;
    Rect rect;                    // window rectangle, in the parent's client coordinates
    WindowHandle parentOrOwner = 0;
    const char* title = "";
};

using PaintContext = std::uintptr_t;

// Windows, the message queue and painting, as the host uses them.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Registers "D3DSaverWndClass", whose procedure hands every message to the host.
    virtual void registerSaverClass() = 0;
    virtual WindowHandle createSaverWindow(const WindowRequest& request) = 0;  // 0 on failure
    virtual bool getClientRect(WindowHandle window, Rect& rect) = 0;
    // Puts a top-most window over the rectangle without activating it.
    virtual void moveTopmost(WindowHandle window, const Rect& rect) = 0;
    // The window rectangle whose client area is the given rectangle.
    virtual Rect adjustWindowRect(const Rect& client, std::uint32_t style) = 0;

    virtual void postMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) = 0;
    // Takes the next message of any window of the thread, if one is waiting.
    virtual bool peekMessage(WindowMessage& message) = 0;
    // Waits for the next message of one window; false on the quit message.
    virtual bool getMessage(WindowHandle window, WindowMessage& message) = 0;
    virtual void dispatchMessage(const WindowMessage& message) = 0;  // translates too
    virtual void postQuitMessage() = 0;
    virtual std::intptr_t defaultWindowProc(const WindowMessage& message) = 0;

    virtual void setTimer(WindowHandle window, std::uint32_t id, std::uint32_t milliseconds) = 0;
    virtual void killTimer(WindowHandle window, std::uint32_t id) = 0;
    virtual void hideCursor() = 0;

    virtual PaintContext beginPaint(WindowHandle window) = 0;
    virtual void endPaint(WindowHandle window, PaintContext context) = 0;
    virtual void fillBlack(PaintContext context, const Rect& rect) = 0;
};
