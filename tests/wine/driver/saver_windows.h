#pragma once

#include <windows.h>

#include <string>
#include <vector>

inline constexpr char saverWindowClass[] = "D3DSaverWndClass";

// What a scenario checks about one window, read from outside its process.
struct WindowFacts {
    std::string className;
    std::string title;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    RECT windowRect{};
    RECT clientOnScreen{};
    HWND owner = nullptr;
};

WindowFacts describeWindow(HWND window);

// Visible top-level windows of the saver class that belong to the process.
std::vector<HWND> topLevelSaverWindows(DWORD processId);

// The first visible child window of the saver class, or null. A window made
// with WS_VISIBLE is briefly hidden while it is being created.
HWND childSaverWindow(HWND parent);

// The style a program asked for: the system adds WS_CLIPSIBLINGS to every
// top-level window on its own.
DWORD requestedStyle(DWORD style);

RECT clientRectOnScreen(HWND window);
RECT monitorRectOf(HWND window);
bool sameRect(const RECT& left, const RECT& right);
std::string describeRect(const RECT& rect);
