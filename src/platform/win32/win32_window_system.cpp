#include "platform/win32/win32_window_system.h"

#include "host/saver_host.h"

namespace {
constexpr const char* saverClassName = "D3DSaverWndClass";
constexpr int iconResourceId = 101;

HWND toHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle fromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }
RECT toRect(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
Rect fromRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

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

LRESULT CALLBACK saverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SaverHost* host = SaverHost::current();
    if (host == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return host->handleWindowMessage(WindowMessage{fromHwnd(window), message, wParam, lParam});
}
}  // namespace

void Win32WindowSystem::registerSaverClass() {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = saverWindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(iconResourceId));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = saverClassName;
    RegisterClassA(&windowClass);
}

WindowHandle Win32WindowSystem::createSaverWindow(const WindowRequest& request) {
    const Rect& r = request.rect;
    HWND window = CreateWindowExA(request.extendedStyle, saverClassName, request.title, request.style,
                                  r.left, r.top, r.width(), r.height(),
                                  toHwnd(request.parentOrOwner), nullptr, instance_, nullptr);
    return fromHwnd(window);
}

bool Win32WindowSystem::getClientRect(WindowHandle window, Rect& rect) {
    RECT client;
    if (!GetClientRect(toHwnd(window), &client)) return false;
    rect = fromRect(client);
    return true;
}

void Win32WindowSystem::moveTopmost(WindowHandle window, const Rect& rect) {
    SetWindowPos(toHwnd(window), HWND_TOPMOST, rect.left, rect.top, rect.width(), rect.height(),
                 SWP_NOACTIVATE);
}

Rect Win32WindowSystem::adjustWindowRect(const Rect& client, std::uint32_t style) {
    RECT r = toRect(client);
    AdjustWindowRect(&r, style, FALSE);
    return fromRect(r);
}

void Win32WindowSystem::postMessage(WindowHandle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) {
    PostMessageA(toHwnd(window), message, wParam, lParam);
}

bool Win32WindowSystem::peekMessage(WindowMessage& message) {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    message = fromMsg(msg);
    return true;
}

bool Win32WindowSystem::getMessage(WindowHandle window, WindowMessage& message) {
    MSG msg;
    if (GetMessageA(&msg, toHwnd(window), 0, 0) <= 0) return false;
    message = fromMsg(msg);
    return true;
}

void Win32WindowSystem::dispatchMessage(const WindowMessage& message) {
    const MSG msg = toMsg(message);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void Win32WindowSystem::postQuitMessage() { PostQuitMessage(0); }

std::intptr_t Win32WindowSystem::defaultWindowProc(const WindowMessage& m) {
    return DefWindowProcA(toHwnd(m.window), m.message, m.wParam, m.lParam);
}

void Win32WindowSystem::setTimer(WindowHandle window, std::uint32_t id, std::uint32_t ms) {
    SetTimer(toHwnd(window), id, ms, nullptr);
}

void Win32WindowSystem::killTimer(WindowHandle window, std::uint32_t id) {
    KillTimer(toHwnd(window), id);
}

void Win32WindowSystem::hideCursor() { SetCursor(nullptr); }

PaintContext Win32WindowSystem::beginPaint(WindowHandle window) {
    return reinterpret_cast<PaintContext>(BeginPaint(toHwnd(window), &paint_));
}

void Win32WindowSystem::endPaint(WindowHandle window, PaintContext) {
    EndPaint(toHwnd(window), &paint_);
}

void Win32WindowSystem::fillBlack(PaintContext context, const Rect& rect) {
    const RECT r = toRect(rect);
    FillRect(reinterpret_cast<HDC>(context), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}
