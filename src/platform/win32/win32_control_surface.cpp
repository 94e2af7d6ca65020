/*
 * Turns calls that name a control by its id into Win32 dialog messages and functions, with dialog_
 * as the one window they address. Check boxes, text and enabling go through the dialog helpers,
 * while lists, track bars and tabs go through send. Nothing is cached here: the controls
 * themselves hold the state, and getters read it back from them. An id with no control behind it
 * makes a call do nothing or return a neutral value rather than stop the program.
 */
#include "platform/win32/win32_control_surface.h"

#include <commctrl.h>

namespace {
// Status texts and the like are short; this bounds what a string-table entry gives.
constexpr int stringTextCapacity = 200;
}

LRESULT Win32ControlSurface::send(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendDlgItemMessageA(dialog_, id, message, wParam, lParam);
}

WindowHandle Win32ControlSurface::window() { return reinterpret_cast<WindowHandle>(dialog_); }

bool Win32ControlSurface::isChecked(int id) {
    return IsDlgButtonChecked(dialog_, id) == BST_CHECKED;
}

void Win32ControlSurface::setChecked(int id, bool checked) {
    CheckDlgButton(dialog_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Win32ControlSurface::enable(int id, bool enabled) {
    if (HWND control = GetDlgItem(dialog_, id)) EnableWindow(control, enabled ? TRUE : FALSE);
}

// The buffer is emptied before the read, so a missing control gives an empty string. A capacity of
// 0 leaves no room for the terminator, and the buffer is then not touched.
void Win32ControlSurface::getText(int id, char* buffer, int capacity) {
    if (capacity <= 0) return;
    buffer[0] = '\0';
    GetDlgItemTextA(dialog_, id, buffer, capacity);
}

void Win32ControlSurface::setText(int id, const char* text) { SetDlgItemTextA(dialog_, id, text); }

// Loads from the module that owns the dialog. The buffer starts zeroed, so an unknown id clears
// the control's text; a longer string is cut to 199 characters plus the terminator.
void Win32ControlSurface::setStringText(int id, std::uint32_t stringId) {
    char text[stringTextCapacity] = {};
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog_, GWLP_HINSTANCE));
    LoadStringA(instance, stringId, text, stringTextCapacity);
    setText(id, text);
}

void Win32ControlSurface::clearList(int id) { send(id, CB_RESETCONTENT); }

void Win32ControlSurface::addListEntry(int id, const char* text, std::intptr_t data) {
    const LRESULT index = send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // The data goes to the index the control reports, because a sorted list may not put the new
    // entry last. CB_ERR and CB_ERRSPACE are negative, and then there is no entry to attach it to.
    if (index >= 0) send(id, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// An index of -1 clears the selection, and selectedListEntry returns the same -1 when nothing is
// selected.
void Win32ControlSurface::selectListEntry(int id, int index) {
    send(id, CB_SETCURSEL, static_cast<WPARAM>(index));
}

int Win32ControlSurface::selectedListEntry(int id) {
    return static_cast<int>(send(id, CB_GETCURSEL));
}

std::intptr_t Win32ControlSurface::listEntryData(int id, int index) {
    return send(id, CB_GETITEMDATA, static_cast<WPARAM>(index));
}

void Win32ControlSurface::setTrackRange(int id, int low, int high) {
    // Both ends travel in one LPARAM, low in the lower 16 bits and high in the upper, so 0 to 100
    // becomes 0x00640000. FALSE skips the redraw, which setTrackPosition then asks for.
    send(id, TBM_SETRANGE, FALSE, MAKELPARAM(low, high));
}

void Win32ControlSurface::setTrackPosition(int id, int position) {
    send(id, TBM_SETPOS, TRUE, position);
}

int Win32ControlSurface::trackPosition(int id) { return static_cast<int>(send(id, TBM_GETPOS)); }

void Win32ControlSurface::insertTab(int id, int index, const char* text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(text);
    // With TCIF_IMAGE set, -1 means that the tab has no image.
    item.iImage = -1;
    send(id, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

int Win32ControlSurface::selectedTab(int id) { return static_cast<int>(send(id, TCM_GETCURSEL)); }

Rect Win32ControlSurface::controlScreenRect(int id) {
    RECT rect{};
    // A missing control leaves the rectangle at zero.
    if (HWND control = GetDlgItem(dialog_, id)) GetWindowRect(control, &rect);
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

RECT Win32ControlSurface::clientRectOf(int id) {
    const Rect onScreen = controlScreenRect(id);
    RECT rect{onScreen.left, onScreen.top, onScreen.right, onScreen.bottom};
    // The count of 2 makes the RECT pass as two corner points, mapped together from the screen
    // (null) to the dialog.
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Win32ControlSurface::setCursor(CursorShape shape) {
    SetCursor(LoadCursorA(nullptr, shape == CursorShape::hand ? IDC_HAND : IDC_ARROW));
}

// Invalidates the dialog's own surface at the control's place, with the background erased, rather
// than the control's window.
void Win32ControlSurface::repaintArea(int id) {
    const RECT area = clientRectOf(id);
    InvalidateRect(dialog_, &area, TRUE);
}

void Win32ControlSurface::repaintWindow() { InvalidateRect(dialog_, nullptr, TRUE); }

// EndDialog marks the dialog as finished; the modal call that runs it returns once the dialog
// procedure has returned.
void Win32ControlSurface::endDialog(int result) { EndDialog(dialog_, result); }
