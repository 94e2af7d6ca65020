/*
 * Finds the saver's windows and reads their properties from outside its process. Both searches
 * hand a pointer to a local variable through the enumeration's LPARAM, which works because the
 * enumeration finishes before the function returns. They count a window only when it is visible
 * and has the saver class. Rectangles are given in screen coordinates so that they can be compared
 * across windows.
 */
#include "saver_windows.h"

#include <cstdio>
#include <cstring>

namespace {

bool hasSaverClass(HWND window) {
    char name[64];
    const int length = GetClassNameA(window, name, sizeof name);
    // A length of 0 means the call failed, for instance because the window has just been
    // destroyed; it then counts as no match.
    return length > 0 && std::strcmp(name, saverWindowClass) == 0;
}

struct ProcessWindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectProcessWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<ProcessWindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && hasSaverClass(window)) {
        search->found.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK findSaverChild(HWND window, LPARAM context) {
    if (!IsWindowVisible(window) || !hasSaverClass(window)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(context) = window;
    // Returning FALSE ends the enumeration, so the first match is kept.
    return FALSE;
}

}  // namespace

WindowFacts describeWindow(HWND window) {
    WindowFacts facts;
    char text[256];
    if (GetClassNameA(window, text, sizeof text) > 0) {
        facts.className = text;
    }
    // Zero means an empty title or a failure; the title then stays empty and does not pick up the
    // class name from the shared buffer.
    if (GetWindowTextA(window, text, sizeof text) > 0) {
        facts.title = text;
    }
    facts.style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    facts.extendedStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    GetWindowRect(window, &facts.windowRect);
    facts.clientOnScreen = clientRectOnScreen(window);
    facts.owner = GetWindow(window, GW_OWNER);
    return facts;
}

std::vector<HWND> topLevelSaverWindows(DWORD processId) {
    ProcessWindowSearch search{processId, {}};
    EnumWindows(collectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND childSaverWindow(HWND parent) {
    HWND child = nullptr;
    EnumChildWindows(parent, findSaverChild, reinterpret_cast<LPARAM>(&child));
    return child;
}

DWORD requestedStyle(DWORD style) {
    // Clears that one bit and keeps the rest: 0x14CF0000 becomes 0x10CF0000.
    return style & ~static_cast<DWORD>(WS_CLIPSIBLINGS);
}

RECT clientRectOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    // Client coordinates start at (0,0), so both corners are moved: a 152 x 112 client area whose
    // origin is at (100,100) gives (100,100)-(252,212).
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

RECT monitorRectOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // The nearest-monitor flag yields a monitor even for a window that lies outside them all.
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcMonitor;
}

bool sameRect(const RECT& left, const RECT& right) {
    return EqualRect(&left, &right) != FALSE;
}

std::string describeRect(const RECT& rect) {
    char text[96];
    snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", rect.left, rect.top, rect.right,
             rect.bottom);
    return text;
}
