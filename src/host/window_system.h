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

// What paints a window between BeginPaint and EndPaint.
class WindowPainter {
public:
    virtual void paint(PaintContext context) = 0;

protected:
    ~WindowPainter() = default;
};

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
    virtual void showWindow(WindowHandle window, std::uint32_t command) = 0;
    // False once the window is gone, also when no message said so.
    virtual bool windowExists(WindowHandle window) = 0;

    // A rectangle in screen coordinates turned into the window's client ones.
    virtual Rect screenToClient(WindowHandle window, const Rect& screenRect) = 0;
    // Marks a part, or all, of the window for painting without erasing it.
    virtual void invalidateRect(WindowHandle window, const Rect& rect) = 0;
    virtual void invalidateWindow(WindowHandle window) = 0;
    // Paints what is marked at once.
    virtual void updateWindow(WindowHandle window) = 0;

    // BeginPaint, the painter, EndPaint, with a paint record of this paint's own.
    virtual void paintWindow(WindowHandle window, WindowPainter& painter) = 0;
    virtual void fillBlack(PaintContext context, const Rect& rect) = 0;
    // With the system's window colour.
    virtual void fillWindowColour(PaintContext context, const Rect& rect) = 0;
    // A one-pixel black frame.
    virtual void frameBlack(PaintContext context, const Rect& rect) = 0;
    // The height of the text broken into centred lines at the rectangle's width.
    virtual std::int32_t measureText(PaintContext context, const char* text, const Rect& rect) = 0;
    // Draws it so, in the context's default font and colours.
    virtual void drawText(PaintContext context, const char* text, const Rect& rect) = 0;
    // Leaves the rectangle out of what the context paints from now on.
    virtual void excludeClip(PaintContext context, const Rect& rect) = 0;
};
