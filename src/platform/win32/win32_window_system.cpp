/*
 * Carries window, message and painting calls between the host's own types and user32 and gdi32.
 * Incoming messages reach saverWindowProc, which wraps them and passes them to the current
 * SaverHost; the host hands back what it does not treat itself through defaultWindowProc. The
 * saver class must be registered before a saver window is created. Painting calls take the context
 * that paintWindow gives to its painter.
 */
#include "platform/win32/win32_window_system.h"

#include "host/saver_host.h"
#include "resource_ids.h"

namespace {
// Registration and creation must use the same name, or CreateWindowExA finds no class.
constexpr const char* saverClassName = "D3DSaverWndClass";

HWND toHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle fromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }
HDC toHdc(PaintContext context) { return reinterpret_cast<HDC>(context); }
RECT toRect(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
Rect fromRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// The time and cursor position of the MSG are not carried over, so toMsg leaves them at zero.
WindowMessage fromMsg(const MSG& msg) {
    return WindowMessage{fromHwnd(msg.hwnd), msg.message, msg.wParam, msg.lParam};
}

MSG toMsg(const WindowMessage& m) {
    MSG msg{};
    msg.hwnd = toHwnd(m.window);
    msg.message = m.message;
    msg.wParam = m.wParam;
    msg.lParam = m.lParam;
    return msg;
}

// Finds the host through SaverHost::current() rather than through data kept with the window, so
// messages sent while CreateWindowExA is still running reach it too. With no host set, the
// system's default handling applies.
LRESULT CALLBACK saverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SaverHost* host = SaverHost::current();
    if (host == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return host->handleWindowMessage(WindowMessage{fromHwnd(window), message, wParam, lParam});
}
}  // namespace

void Win32WindowSystem::registerSaverClass() {
    WNDCLASSA windowClass{};
    // A change of width or height invalidates the whole client area, not just the newly uncovered
    // part.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = saverWindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(IDI_ORBIVANE));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // Default erasing fills with this brush. It is a stock object, so nobody has to delete it.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = saverClassName;
    RegisterClassA(&windowClass);
}

WindowHandle Win32WindowSystem::createSaverWindow(const WindowRequest& request) {
    const Rect& r = request.rect;
    // The system wants a position and a size, while the request holds edges. Messages such as
    // WM_NCCREATE and WM_CREATE arrive at the window procedure before this call returns.
    HWND window = CreateWindowExA(request.extendedStyle, saverClassName, request.title, request.style,
                                  r.left, r.top, r.width(), r.height(),
                                  toHwnd(request.parentOrOwner), nullptr, instance_, nullptr);
    return fromHwnd(window);
}

// On failure rect keeps its old value, so callers must look at the result before using it.
bool Win32WindowSystem::getClientRect(WindowHandle window, Rect& rect) {
    RECT client;
    if (!GetClientRect(toHwnd(window), &client)) return false;
    rect = fromRect(client);
    return true;
}

void Win32WindowSystem::moveTopmost(WindowHandle window, const Rect& rect) {
    // SWP_NOACTIVATE puts the window on top without taking the activation from another one.
    SetWindowPos(toHwnd(window), HWND_TOPMOST, rect.left, rect.top, rect.width(), rect.height(),
                 SWP_NOACTIVATE);
}

// Grows a wanted client area to the outer rectangle for that style, without a menu. With a caption
// and a client area starting at 0,0, the result has a negative top, so its corner is not a screen
// position to use as it is.
Rect Win32WindowSystem::adjustWindowRect(const Rect& client, std::uint32_t style) {
    RECT r = toRect(client);
    AdjustWindowRect(&r, style, FALSE);
    return fromRect(r);
}

// Queues the message and returns at once; the window procedure runs later, when the message is
// dispatched.
void Win32WindowSystem::postMessage(WindowHandle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) {
    PostMessageA(toHwnd(window), message, wParam, lParam);
}

// Takes the next message of the thread without waiting. WM_QUIT also comes back as true, so a loop
// built on this must check for it itself.
bool Win32WindowSystem::peekMessage(WindowMessage& message) {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    message = fromMsg(msg);
    return true;
}

bool Win32WindowSystem::getMessage(WindowHandle window, WindowMessage& message) {
    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 for an error such as an invalid window. Testing for
    // <= 0 ends the loop in both cases; a plain test against zero would spin on the error.
    if (GetMessageA(&msg, toHwnd(window), 0, 0) <= 0) return false;
    message = fromMsg(msg);
    return true;
}

void Win32WindowSystem::dispatchMessage(const WindowMessage& message) {
    const MSG msg = toMsg(message);
    // Turns key presses into character messages, which are queued for a later turn of the loop.
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void Win32WindowSystem::postQuitMessage() { PostQuitMessage(0); }

std::intptr_t Win32WindowSystem::defaultWindowProc(const WindowMessage& m) {
    return DefWindowProcA(toHwnd(m.window), m.message, m.wParam, m.lParam);
}

void Win32WindowSystem::setTimer(WindowHandle window, std::uint32_t id, std::uint32_t ms) {
    // With no callback, expiry arrives as WM_TIMER. Setting an id that is already running on the
    // same window replaces that timer.
    SetTimer(toHwnd(window), id, ms, nullptr);
}

void Win32WindowSystem::killTimer(WindowHandle window, std::uint32_t id) {
    KillTimer(toHwnd(window), id);
}

// Holds until the next SetCursor, which default WM_SETCURSOR handling may bring when the mouse
// moves.
void Win32WindowSystem::hideCursor() { SetCursor(nullptr); }

void Win32WindowSystem::showWindow(WindowHandle window, std::uint32_t command) {
    ShowWindow(toHwnd(window), static_cast<int>(command));
}

bool Win32WindowSystem::windowExists(WindowHandle window) { return IsWindow(toHwnd(window)) != 0; }

// Converts the two corners separately. With the client origin at screen 100,50, the rectangle
// 150,80,250,180 becomes 50,30,150,130.
Rect Win32WindowSystem::screenToClient(WindowHandle window, const Rect& screenRect) {
    POINT corners[2] = {{screenRect.left, screenRect.top}, {screenRect.right, screenRect.bottom}};
    ScreenToClient(toHwnd(window), &corners[0]);
    ScreenToClient(toHwnd(window), &corners[1]);
    return Rect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void Win32WindowSystem::invalidateRect(WindowHandle window, const Rect& rect) {
    const RECT r = toRect(rect);
    // FALSE leaves the background unerased before the repaint, which avoids a flash of the class
    // brush.
    InvalidateRect(toHwnd(window), &r, FALSE);
}

void Win32WindowSystem::invalidateWindow(WindowHandle window) {
    InvalidateRect(toHwnd(window), nullptr, FALSE);
}

// Sends WM_PAINT straight to the window procedure, past the queue, if some part is invalid;
// otherwise it does nothing.
void Win32WindowSystem::updateWindow(WindowHandle window) { UpdateWindow(toHwnd(window)); }

// Each paint keeps its own record, so a paint of one window never ends
// another's.
void Win32WindowSystem::paintWindow(WindowHandle window, WindowPainter& painter) {
    PAINTSTRUCT paint{};
    // BeginPaint also marks the area as valid. Without it the system would go on sending WM_PAINT.
    HDC context = BeginPaint(toHwnd(window), &paint);
    // The context is good during this call alone, so a painter must not keep it.
    if (context != nullptr) painter.paint(reinterpret_cast<PaintContext>(context));
    EndPaint(toHwnd(window), &paint);
}

void Win32WindowSystem::fillBlack(PaintContext context, const Rect& rect) {
    const RECT r = toRect(rect);
    FillRect(toHdc(context), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void Win32WindowSystem::fillWindowColour(PaintContext context, const Rect& rect) {
    const RECT r = toRect(rect);
    // The system accepts a colour number plus one in place of a brush; the one keeps colour 0
    // apart from a null handle. No brush is created, so none needs freeing.
    FillRect(toHdc(context), &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}

void Win32WindowSystem::frameBlack(PaintContext context, const Rect& rect) {
    const RECT r = toRect(rect);
    FrameRect(toHdc(context), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// DT_CALCRECT computes the layout without drawing and the return value is the text's height,
// wrapped at the width of rect. The flags otherwise match drawText, so both break lines alike. The
// adjusted rectangle is a local copy and is dropped.
std::int32_t Win32WindowSystem::measureText(PaintContext context, const char* text,
                                            const Rect& rect) {
    RECT r = toRect(rect);
    return DrawTextA(toHdc(context), text, -1, &r, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
}

void Win32WindowSystem::drawText(PaintContext context, const char* text, const Rect& rect) {
    RECT r = toRect(rect);
    DrawTextA(toHdc(context), text, -1, &r, DT_CENTER | DT_WORDBREAK);
}

// Later drawing in this context leaves the rectangle alone, so what is already there survives a
// fill of the surrounding area.
void Win32WindowSystem::excludeClip(PaintContext context, const Rect& rect) {
    ExcludeClipRect(toHdc(context), rect.left, rect.top, rect.right, rect.bottom);
}
