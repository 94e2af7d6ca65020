#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

#include "core/clock.h"
#include "host/hack_launch.h"
#include "host/message_queue.h"
#include "host/window_system.h"
#include "platform/linux/drawable_sizes.h"
#include "platform/linux/x_connection.h"

// The host's windows as X windows, placed by hack::placeWindow, and its
// message queue: posted messages, timers and paints wait in a MessageQueue,
// and the X event queue gives the rest:
//   Expose                         -> paint
//   ConfigureNotify of a window a saver window follows -> that window resized
//   DestroyNotify of a saver window, WM_DELETE_WINDOW, SIGTERM or SIGINT
//                                  -> destroy (once), the host's ordinary end
//   DestroyNotify of a saver window or of the window it follows -> that window
//                                     no longer exists
//   q or Esc typed in a window of its own -> destroy, as closing it
// Other input is not selected: ending on input is the daemon's business.
// The root is drawn on itself: its windows stay above the flight.
// Painting draws with core X requests in the screen's "fixed" font.
class XWindowSystem : public WindowSystem, public DrawableSizes {
public:
    // terminationFd becomes readable when the process is asked to end.
    XWindowSystem(XConnection& connection, Clock& clock, hack::Target target,
                  WindowHandle targetWindow, int terminationFd);
    ~XWindowSystem() override;
    XWindowSystem(const XWindowSystem&) = delete;
    XWindowSystem& operator=(const XWindowSystem&) = delete;

    // -geometry's size and place for a window of its own.
    void setOwnGeometry(const hack::Geometry& geometry) { ownGeometry_ = geometry; }

    void registerSaverClass() override;
    WindowHandle createSaverWindow(const WindowRequest& request) override;
    bool getClientRect(WindowHandle window, Rect& rect) override;
    void moveTopmost(WindowHandle window, const Rect& rect) override;
    Rect adjustWindowRect(const Rect& client, std::uint32_t style) override;

    void postMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    bool peekMessage(WindowMessage& message) override;
    bool getMessage(WindowHandle window, WindowMessage& message) override;
    void dispatchMessage(const WindowMessage& message) override;
    void postQuitMessage() override;
    std::intptr_t defaultWindowProc(const WindowMessage& message) override;

    void setTimer(WindowHandle window, std::uint32_t id, std::uint32_t milliseconds) override;
    void killTimer(WindowHandle window, std::uint32_t id) override;
    void hideCursor() override;
    void showWindow(WindowHandle window, std::uint32_t command) override;
    // Ours and the windows they follow, as their DestroyNotify says, read or
    // still queued; any other is taken as there.
    bool windowExists(WindowHandle window) override;

    Rect screenToClient(WindowHandle window, const Rect& screenRect) override;
    void invalidateRect(WindowHandle window, const Rect& rect) override;
    void invalidateWindow(WindowHandle window) override;
    void updateWindow(WindowHandle window) override;

    void paintWindow(WindowHandle window, WindowPainter& painter) override;
    void fillBlack(PaintContext context, const Rect& rect) override;
    void fillWindowColour(PaintContext context, const Rect& rect) override;
    void frameBlack(PaintContext context, const Rect& rect) override;
    std::int32_t measureText(PaintContext context, const char* text, const Rect& rect) override;
    void drawText(PaintContext context, const char* text, const Rect& rect) override;
    void excludeClip(PaintContext context, const Rect& rect) override;

    bool drawableSize(WindowHandle window, std::uint32_t& width, std::uint32_t& height) override;

private:
    static constexpr int windowCapacity = 4;

    struct SaverWindow {
        Window window = 0;
        Window parent = 0;  // the window it follows, when it follows one
        std::int32_t width = 0, height = 0;
        bool destroyNotified = false;  // the host has had its destroy message
        bool gone = false;
        bool parentGone = false;
        bool isTarget = false;  // the root, drawn on, never made or destroyed by us
    };

    SaverWindow* find(WindowHandle window);
    bool take(WindowMessage& message);
    bool takeEvent(WindowMessage& message);
    bool translate(const XEvent& event, WindowMessage& message);
    bool takeTermination(WindowMessage& message);
    bool destroyMessage(SaverWindow& window, WindowMessage& message);
    bool closingKey(const XKeyEvent& key, WindowMessage& message);
    WindowHandle drawOnTarget(const hack::Placement& placement);
    Rect ownWindowRect(const Rect& requested) const;
    SaverWindow* markGone(Window destroyed);
    void markQueuedDestroys();
    static Bool markIfDestroyed(Display* display, XEvent* event, XPointer self);
    void followParent(Window parent, std::int32_t width, std::int32_t height);
    void wait();
    void setClipToWindow(WindowHandle window);
    template <typename LineAction>
    std::int32_t forEachLine(const char* text, std::int32_t width, LineAction action);

    XConnection& connection_;
    Display* display_;
    hack::Target target_;
    WindowHandle targetWindow_;
    int terminationFd_;
    Atom deleteWindow_ = 0;
    GC gc_ = nullptr;
    XFontStruct* font_ = nullptr;
    Region clip_ = nullptr;
    Region scratch_ = nullptr;
    Region empty_ = nullptr;
    hack::Geometry ownGeometry_;

    SaverWindow windows_[windowCapacity];
    int windowCount_ = 0;
    MessageQueue queue_;
};
