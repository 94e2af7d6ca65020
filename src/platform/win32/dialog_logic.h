#pragma once
#include <windows.h>

// The portable logic a dialog procedure forwards to: DialogBoxParam hands it
// over with WM_INITDIALOG, and the dialog keeps it until it closes. Null for
// the few messages that come before WM_INITDIALOG.
template <typename Logic>
Logic* dialogLogic(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, lParam);
    return reinterpret_cast<Logic*>(GetWindowLongPtrA(window, DWLP_USER));
}
