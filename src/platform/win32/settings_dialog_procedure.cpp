/*
 * Turns the configuration dialog's window messages into calls on its SettingsDialog and paints the
 * colour swatch with GDI. Each message first looks up that logic object, then wraps the window in
 * a Win32ControlSurface that lives for this one call and gives the logic its access to the
 * controls. Messages without a case return FALSE, which leaves them to the dialog manager.
 */
#include "platform/win32/settings_dialog_procedure.h"

#include <windowsx.h>

#include "platform/win32/dialog_logic.h"
#include "platform/win32/win32_control_surface.h"
#include "resource_ids.h"
#include "settings/settings_dialog.h"

namespace {

// The extended style the dialog is given as it opens; it includes WS_EX_TOPMOST.
constexpr LONG settingsDialogExtendedStyle = static_cast<LONG>(0x80000008u);

COLORREF colourOf(const FontColour& colour) { return RGB(colour.red, colour.green, colour.blue); }

// BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
void paintSwatch(HWND window, Win32ControlSurface& controls, const SwatchLook& look) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    const RECT area = controls.clientRectOf(IDC_COLOUR_SWATCH);
    HPEN pen = CreatePen(PS_SOLID, 1, colourOf(look.frame));
    HBRUSH brush = CreateSolidBrush(look.showsColour ? colourOf(look.fill)
                                                     : GetSysColor(COLOR_WINDOW));
    HGDIOBJ oldPen = SelectObject(context, pen);
    HGDIOBJ oldBrush = SelectObject(context, brush);
    Rectangle(context, area.left, area.top, area.right, area.bottom);
    // The old objects go back first, because GDI does not delete a pen or brush still selected
    // into a context.
    SelectObject(context, oldBrush);
    SelectObject(context, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    EndPaint(window, &paint);
}

POINT screenPoint(HWND window, LPARAM lParam) {
    // These macros keep the sign: an x of -5 stays -5, where LOWORD would give 65531.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(window, &point);
    return point;
}

}  // namespace

INT_PTR CALLBACK settingsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = dialogLogic<SettingsDialog>(window, message, lParam);
    if (!dialog) return FALSE;
    Win32ControlSurface controls(window);
    switch (message) {
        case WM_INITDIALOG:
            dialog->initialise(controls);
            SetWindowLongA(window, GWL_EXSTYLE, settingsDialogExtendedStyle);
            UpdateWindow(window);
            SetFocus(window);
            return TRUE;
        case WM_PAINT:
            paintSwatch(window, controls, dialog->swatchLook(controls));
            return TRUE;
        case WM_COMMAND:
            // Only the control's id is passed on; the notification code in the high word is
            // dropped.
            dialog->command(controls, LOWORD(wParam));
            return TRUE;
        case WM_MOUSEMOVE: {
            const POINT point = screenPoint(window, lParam);
            dialog->mouseMoved(controls, point.x, point.y);
            return TRUE;
        }
        case WM_LBUTTONDOWN: {
            const POINT point = screenPoint(window, lParam);
            dialog->leftButtonDown(controls, point.x, point.y);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
