// The host first: Xlib's macros (None, Bool, Status) would rename its words.
#include "host/saver_host.h"
#include "host/window_messages.h"
#include "platform/linux/x_window_system.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace {
// Exposures become paints; the structure events bring the resizes and destructions that keep the
// window table current.
constexpr long savedEvents = ExposureMask | StructureNotifyMask;
constexpr unsigned long black = 0;
}  // namespace

// Takes the display from the connection, which must therefore be open already and must outlive
// this object, as the destructor still calls Xlib.
XWindowSystem::XWindowSystem(XConnection& connection, Clock& clock, hack::Target target,
                             WindowHandle targetWindow, int terminationFd)
    : connection_(connection),
      display_(connection.display()),
      target_(target),
      targetWindow_(targetWindow),
      terminationFd_(terminationFd),
      queue_(clock) {
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    gc_ = XCreateGC(display_, connection.root(), 0, nullptr);
    font_ = XLoadQueryFont(display_, "fixed");
    if (font_) XSetFont(display_, gc_, font_->fid);
    clip_ = XCreateRegion();
    scratch_ = XCreateRegion();
    empty_ = XCreateRegion();
}

XWindowSystem::~XWindowSystem() {
    // Last made, first destroyed. A window marked gone is skipped, because its id no longer names
    // anything on the server.
    for (int i = windowCount_ - 1; i >= 0; --i) {
        // The root shows its own background again.
        if (windows_[i].isTarget)
            XClearWindow(display_, windows_[i].window);
        else if (!windows_[i].gone)
            XDestroyWindow(display_, windows_[i].window);
    }
    XDestroyRegion(empty_);
    XDestroyRegion(scratch_);
    XDestroyRegion(clip_);
    if (font_) XFreeFont(display_, font_);
    XFreeGC(display_, gc_);
    // Waits until the server has handled the requests above, so that their errors are reported
    // here.
    XSync(display_, False);
}

void XWindowSystem::registerSaverClass() {}

WindowHandle XWindowSystem::createSaverWindow(const WindowRequest& request) {
    // A full table refuses the window before anything is made on the server, so no window is left
    // without an entry.
    if (windowCount_ == windowCapacity) return 0;
    Rect targetClient;
    // Only a window given from outside has a size to read; if it has vanished, creation ends here
    // with 0.
    if (target_ != hack::Target::ownWindow && !getClientRect(targetWindow_, targetClient)) return 0;
    const Rect ownRect = ownWindowRect(request.rect);
    const hack::Placement placement =
        hack::placeWindow(request, target_, targetWindow_, targetClient, &ownRect);
    if (placement.isTarget) return drawOnTarget(placement);
    const Window parent = placement.parent ? placement.parent : connection_.root();
    // Both halves count: a window that has the root for parent but does not follow it stays under
    // the window manager.
    const bool overRoot = parent == connection_.root() && placement.followsParent;

    XSetWindowAttributes attributes{};
    attributes.colormap = connection_.colormap();
    attributes.background_pixel = black;
    // The default border is copied from the parent, which the server refuses with BadMatch when
    // the visual's depth differs from the parent's.
    attributes.border_pixel = black;
    // Keys are asked for only when the placement names no parent, so a window placed inside
    // another is not closed by typing.
    attributes.event_mask = placement.parent ? savedEvents : savedEvents | KeyPressMask;
    // The root has no window manager's frame to wear.
    attributes.override_redirect = overRoot ? True : False;
    // X refuses a width or height of 0 with BadValue, so an empty rectangle becomes 1 by 1.
    const unsigned width = static_cast<unsigned>(std::max(1, placement.rect.width()));
    const unsigned height = static_cast<unsigned>(std::max(1, placement.rect.height()));
    const Window window = XCreateWindow(
        display_, parent, placement.rect.left, placement.rect.top, width, height, 0,
        connection_.visual()->depth, InputOutput, connection_.visual()->visual,
        CWColormap | CWBackPixel | CWBorderPixel | CWEventMask | CWOverrideRedirect, &attributes);
    if (!window) return 0;

    if (placement.followsParent) {
        // XSelectInput replaces this client's whole mask for a window, so the bits already
        // selected are read first and kept. The added bit brings the parent's ConfigureNotify,
        // which followParent answers, and its DestroyNotify, which markGone records.
        XWindowAttributes current{};
        XGetWindowAttributes(display_, parent, &current);
        XSelectInput(display_, parent, current.your_event_mask | StructureNotifyMask);
    } else {
        XStoreName(display_, window, request.title);
        // With this protocol set, the close button sends a ClientMessage that translate turns into
        // a destroy message; without it a window manager may simply cut the connection.
        XSetWMProtocols(display_, window, &deleteWindow_, 1);
        // The window manager keeps the place -geometry asked for.
        XSizeHints hints{};
        // The position counts as the user's only when an X or Y offset was given; with a size
        // alone the window manager may still choose the place.
        hints.flags = USSize | (ownGeometry_.hasX || ownGeometry_.hasY ? USPosition : 0);
        hints.x = placement.rect.left;
        hints.y = placement.rect.top;
        hints.width = static_cast<int>(width);
        hints.height = static_cast<int>(height);
        if (ownGeometry_.hasSize || ownGeometry_.hasX || ownGeometry_.hasY)
            XSetWMNormalHints(display_, window, &hints);
    }
    XClassHint hint{const_cast<char*>("orbivane"), const_cast<char*>("Orbivane")};
    XSetClassHint(display_, window, &hint);
    if (request.style & windowStyle::visible) XMapWindow(display_, window);
    XSync(display_, False);

    // The size asked for stands until a ConfigureNotify corrects it. A parent of 0 means that the
    // window follows none.
    SaverWindow& saved = windows_[windowCount_++];
    saved = SaverWindow{window, placement.followsParent ? parent : 0,
                        static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    return window;
}

// The root itself, never made or destroyed by us.
WindowHandle XWindowSystem::drawOnTarget(const hack::Placement& placement) {
    // For a target, the placement's parent is the very window to draw in.
    const Window window = placement.parent;
    XWindowAttributes current{};
    XGetWindowAttributes(display_, window, &current);
    XSelectInput(display_, window, current.your_event_mask | savedEvents);
    SaverWindow& saved = windows_[windowCount_++];
    saved = SaverWindow{window, 0, placement.rect.width(), placement.rect.height()};
    // Makes the destructor clear the window instead of destroying it, and showWindow leave it as
    // it is.
    saved.isTarget = true;
    return window;
}

Rect XWindowSystem::ownWindowRect(const Rect& requested) const {
    return hack::geometryRect(ownGeometry_, requested, connection_.screenWidth(),
                              connection_.screenHeight());
}

// Null for a window without an entry. A window that is gone keeps its entry, so callers that care
// must look at the gone mark.
XWindowSystem::SaverWindow* XWindowSystem::find(WindowHandle window) {
    for (int i = 0; i < windowCount_; ++i)
        if (windows_[i].window == window) return &windows_[i];
    return nullptr;
}

// A window in the table is answered from its recorded size, even once it is gone; for others the
// server is asked, and rect stays unchanged when that fails.
bool XWindowSystem::getClientRect(WindowHandle window, Rect& rect) {
    if (const SaverWindow* saved = find(window)) {
        rect = Rect{0, 0, saved->width, saved->height};
        return true;
    }
    XWindowAttributes attributes{};
    if (window == 0 || !XGetWindowAttributes(display_, window, &attributes)) return false;
    rect = Rect{0, 0, attributes.width, attributes.height};
    return true;
}

// The recorded size changes as translate handles a ConfigureNotify, so a resize shows here only
// after its event has been taken.
bool XWindowSystem::drawableSize(WindowHandle window, std::uint32_t& width,
                                 std::uint32_t& height) {
    const SaverWindow* saved = find(window);
    if (!saved) return false;
    width = static_cast<std::uint32_t>(saved->width);
    height = static_cast<std::uint32_t>(saved->height);
    return true;
}

void XWindowSystem::moveTopmost(WindowHandle window, const Rect& rect) {
    XMoveResizeWindow(display_, window, rect.left, rect.top,
                      static_cast<unsigned>(std::max(1, rect.width())),
                      static_cast<unsigned>(std::max(1, rect.height())));
    XRaiseWindow(display_, window);
}

// Our windows have no frame; a window manager adds its own outside.
Rect XWindowSystem::adjustWindowRect(const Rect& client, std::uint32_t) { return client; }

void XWindowSystem::postMessage(WindowHandle window, std::uint32_t message,
                                std::uintptr_t wParam, std::intptr_t lParam) {
    queue_.post(WindowMessage{window, message, wParam, lParam});
}

// The order is the priority: posted messages, X events, due timers, then a signal. The first
// source with something to give ends the search, so a call takes one message at most and leaves
// the signal's byte in the pipe while the others are busy.
bool XWindowSystem::take(WindowMessage& message) {
    return queue_.takePosted(message) || takeEvent(message) || queue_.takeDueTimer(message) ||
           takeTermination(message);
}

// Events that make no message, such as a resize, are used up here and the loop goes on; false
// means that nothing more is pending.
bool XWindowSystem::takeEvent(WindowMessage& message) {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (translate(event, message)) return true;
    }
    return false;
}

bool XWindowSystem::translate(const XEvent& event, WindowMessage& message) {
    switch (event.type) {
        case Expose: {
            // The count tells how many Expose events of the same series still follow. Three
            // exposed strips arrive with 2, 1 and 0, and only the last makes a paint message.
            if (event.xexpose.count != 0 || !find(event.xexpose.window)) return false;
            message = WindowMessage{event.xexpose.window, message::paint, 0, 0};
            return true;
        }
        case ConfigureNotify: {
            const XConfigureEvent& configure = event.xconfigure;
            // The window may be a parent, one of ours, or neither. A parent's event resizes its
            // followers, whose own ConfigureNotify events then update their entries.
            followParent(configure.window, configure.width, configure.height);
            if (SaverWindow* saved = find(configure.window)) {
                saved->width = configure.width;
                saved->height = configure.height;
            }
            return false;
        }
        case DestroyNotify: {
            // A parent's destruction arrives here too; without an entry of its own it only marks
            // its followers and makes no message.
            SaverWindow* saved = markGone(event.xdestroywindow.window);
            return saved && destroyMessage(*saved, message);
        }
        case KeyPress:
            return closingKey(event.xkey, message);
        case ClientMessage: {
            SaverWindow* saved = find(event.xclient.window);
            // A close request leaves the window on the server: only the message is made and the
            // gone mark stays unset, so the destructor still destroys the window.
            const bool closing =
                static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_;
            return saved && closing && destroyMessage(*saved, message);
        }
        default:
            return false;
    }
}

// Ours, or null when the window is not; either way the windows that follow it
// know their parent is gone.
XWindowSystem::SaverWindow* XWindowSystem::markGone(Window destroyed) {
    // May run twice for one destruction, first from markQueuedDestroys and again when the event is
    // taken from the queue, so it only sets marks and makes no message.
    for (int i = 0; i < windowCount_; ++i)
        if (windows_[i].parent == destroyed) windows_[i].parentGone = true;
    SaverWindow* saved = find(destroyed);
    if (saved) saved->gone = true;
    return saved;
}

// Marks the windows whose DestroyNotify has come but waits in the queue,
// leaving the events there.
void XWindowSystem::markQueuedDestroys() {
    XEvent none;
    // The predicate refuses every event, so Xlib goes through the whole queue, removes nothing and
    // leaves the event variable unfilled. The call does not wait for new events.
    XCheckIfEvent(display_, &none, markIfDestroyed, reinterpret_cast<XPointer>(this));
}

// Runs inside Xlib's walk of the queue, where calling Xlib again is not allowed; markGone touches
// only the table.
Bool XWindowSystem::markIfDestroyed(Display*, XEvent* event, XPointer self) {
    if (event->type == DestroyNotify)
        reinterpret_cast<XWindowSystem*>(self)->markGone(event->xdestroywindow.window);
    return False;
}

// A window is destroyed once, whichever way its end comes.
bool XWindowSystem::destroyMessage(SaverWindow& window, WindowMessage& message) {
    // Kept apart from the gone mark because a key, a close request or a signal gets here while the
    // window still exists; the DestroyNotify that may follow then makes no second message.
    if (window.destroyNotified) return false;
    window.destroyNotified = true;
    message = WindowMessage{window.window, message::destroy, 0, 0};
    return true;
}

bool XWindowSystem::closingKey(const XKeyEvent& key, WindowMessage& message) {
    SaverWindow* saved = find(key.window);
    char typed[4] = {};
    XKeyEvent copy = key;
    // Keys that type nothing, such as Shift, give length 0, so the first character is judged only
    // when there is one.
    const int length = XLookupString(&copy, typed, sizeof typed, nullptr, nullptr);
    return saved && length == 1 && hack::closesOwnWindow(typed[0]) &&
           destroyMessage(*saved, message);
}

void XWindowSystem::followParent(Window parent, std::int32_t width, std::int32_t height) {
    for (int i = 0; i < windowCount_; ++i) {
        // Resizing a window that is gone would only bring an X error.
        if (windows_[i].parent != parent || windows_[i].gone) continue;
        XResizeWindow(display_, windows_[i].window, static_cast<unsigned>(std::max(1, width)),
                      static_cast<unsigned>(std::max(1, height)));
    }
}

// SIGTERM and SIGINT end the process as closing the window does.
bool XWindowSystem::takeTermination(WindowMessage& message) {
    char signalled;
    // The pipe is left unread until there is a window to destroy, so an early signal is not lost.
    // An empty pipe makes read fail at once, as its end does not block.
    if (windowCount_ == 0 || read(terminationFd_, &signalled, 1) != 1) return false;
    return destroyMessage(windows_[0], message);
}

bool XWindowSystem::peekMessage(WindowMessage& message) { return take(message); }

// False for the quit message alone, which ends the caller's loop; otherwise it blocks until there
// is a message.
bool XWindowSystem::getMessage(WindowHandle, WindowMessage& message) {
    while (!take(message)) wait();
    return message.message != message::quit;
}

// Until the server, the signal pipe or the next timer has something.
void XWindowSystem::wait() {
    // Requests still in Xlib's buffer go out first, or their replies could never wake the poll.
    // The poll sees the socket but not events Xlib has already read, so this is called only after
    // take has found nothing.
    XFlush(display_);
    pollfd sources[2] = {{ConnectionNumber(display_), POLLIN, 0}, {terminationFd_, POLLIN, 0}};
    // The result is not needed: take tries every source again, so waking early does no harm.
    poll(sources, 2, queue_.millisecondsToNextTimer());
}

void XWindowSystem::dispatchMessage(const WindowMessage& message) {
    SaverHost* host = SaverHost::current();
    // Messages for a window without an entry are dropped, the quit message with its window 0 among
    // them, as is any message while there is no host.
    if (host && find(message.window)) host->handleWindowMessage(message);
}

void XWindowSystem::postQuitMessage() { postMessage(0, message::quit, 0, 0); }

std::intptr_t XWindowSystem::defaultWindowProc(const WindowMessage&) { return 0; }

void XWindowSystem::setTimer(WindowHandle window, std::uint32_t id, std::uint32_t milliseconds) {
    queue_.setTimer(window, id, milliseconds);
}

void XWindowSystem::killTimer(WindowHandle window, std::uint32_t id) {
    queue_.killTimer(window, id);
}

// The daemon hides the pointer over its own windows.
void XWindowSystem::hideCursor() {}

void XWindowSystem::showWindow(WindowHandle window, std::uint32_t) {
    const SaverWindow* saved = find(window);
    if (!saved || !saved->isTarget) XMapRaised(display_, window);
}

// Asked before every frame. A frame drawn into a window that is gone makes
// Mesa take the size of a window it cannot ask for from whatever its stack
// holds, and clear gigabytes of frame buffer for seconds.
bool XWindowSystem::windowExists(WindowHandle window) {
    if (window == 0) return false;
    // A destruction the server has already reported must count now, before the event loop gets to
    // its event.
    markQueuedDestroys();
    for (int i = 0; i < windowCount_; ++i) {
        if (windows_[i].window == window) return !windows_[i].gone;
        // A followed parent has no entry of its own, so its follower's mark answers for it.
        if (windows_[i].parent == window) return !windows_[i].parentGone;
    }
    // A window unknown in either role is taken to exist, without asking the server.
    return true;
}

Rect XWindowSystem::screenToClient(WindowHandle window, const Rect& screenRect) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, connection_.root(), window, screenRect.left, screenRect.top,
                          &x, &y, &child);
    // Only the top left corner is translated, as X does not scale. In a window at 80,20 the
    // rectangle 100,50 to 300,150 becomes 20,30 to 220,130.
    return Rect{x, y, x + screenRect.width(), y + screenRect.height()};
}

// X keeps no invalid regions: a paint is queued instead, once.
void XWindowSystem::invalidateRect(WindowHandle window, const Rect&) { invalidateWindow(window); }

void XWindowSystem::invalidateWindow(WindowHandle window) { queue_.invalidate(window); }

void XWindowSystem::updateWindow(WindowHandle window) {
    // Goes straight to the host, past the queue, so the paint is done on return; one already
    // queued is not withdrawn.
    dispatchMessage(WindowMessage{window, message::paint, 0, 0});
}
