/*
 * Delivers keyboard and mouse input in two ways. PostMessageA queues a message for one window
 * whatever has the focus, while SendInput goes through the system, where the focus and the cursor
 * position decide who receives it. Neither waits for the input to be handled, so a caller must
 * allow time before judging its effect.
 */
#include "saver_input.h"

namespace {

LPARAM positionParameter(POINT position) {
    // Packs x into the low word and y into the high word: (10, 5) becomes 0x0005000A.
    return MAKELPARAM(static_cast<WORD>(position.x), static_cast<WORD>(position.y));
}

UINT buttonUpFor(UINT buttonDownMessage) {
    switch (buttonDownMessage) {
    case WM_RBUTTONDOWN:
        return WM_RBUTTONUP;
    case WM_MBUTTONDOWN:
        return WM_MBUTTONUP;
    default:
        return WM_LBUTTONUP;
    }
}

}  // namespace

void postKeyPress(HWND window) {
    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 1);
    // Repeat count 1 with bits 30 and 31 set, meaning the key was down and is now being released,
    // as in a real WM_KEYUP.
    PostMessageA(window, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
}

void postButtonClick(HWND window, UINT buttonDownMessage) {
    const LPARAM position = positionParameter(POINT{10, 10});
    PostMessageA(window, buttonDownMessage, 0, position);
    PostMessageA(window, buttonUpFor(buttonDownMessage), 0, position);
}

void postMouseMove(HWND window, POINT clientPosition) {
    PostMessageA(window, WM_MOUSEMOVE, 0, positionParameter(clientPosition));
}

void postActivationLoss(HWND window) {
    PostMessageA(window, WM_ACTIVATEAPP, FALSE, 0);
}

void sendRealKeyPress() {
    INPUT keys[2]{};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_SPACE;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

void sendRealClick() {
    INPUT buttons[2]{};
    buttons[0].type = INPUT_MOUSE;
    buttons[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    buttons[1] = buttons[0];
    buttons[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, buttons, sizeof(INPUT));
}

void sendRealTyping(const char* text) {
    for (const char* character = text; *character != 0; ++character) {
        INPUT keys[2]{};
        keys[0].type = INPUT_KEYBOARD;
        // Going through unsigned char prevents sign extension: the byte 0xE9 becomes 0x00E9, not
        // 0xFFE9. KEYEVENTF_UNICODE takes this as a UTF-16 unit, so bytes are typed as Latin-1.
        keys[0].ki.wScan = static_cast<WORD>(static_cast<unsigned char>(*character));
        keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
        keys[1] = keys[0];
        keys[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
    }
}

bool hasKeyboardFocus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Asks the window's own thread, since GetFocus reports only the calling thread's focus.
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           info.hwndFocus == window;
}

bool cursorVisible() {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    return GetCursorInfo(&info) && (info.flags & CURSOR_SHOWING) && info.hCursor != nullptr;
}
