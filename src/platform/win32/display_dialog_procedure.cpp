/*
 * Routes a display settings dialog's messages to its DisplaySettingsDialog. The logic object is
 * looked up for every message, and until there is one the procedure answers FALSE, which leaves
 * the message to the dialog manager. Button clicks, combo box choices and tab changes become calls
 * that carry the control's id, and the last two share selectionChanged.
 */
#include "platform/win32/display_dialog_procedure.h"

#include <commctrl.h>

#include "display/display_settings_dialog.h"
#include "platform/win32/dialog_logic.h"
#include "platform/win32/win32_control_surface.h"

INT_PTR CALLBACK displaySettingsDialogProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* dialog = dialogLogic<DisplaySettingsDialog>(window, message, lParam);
    if (!dialog) return FALSE;
    Win32ControlSurface controls(window);
    switch (message) {
        case WM_INITDIALOG:
            dialog->initialise(controls);
            return TRUE;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                dialog->clicked(controls, LOWORD(wParam));
                return TRUE;
            }
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                dialog->selectionChanged(controls, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // TCN_SELCHANGE is a negative constant while the code field is unsigned, hence the
            // cast.
            if (header->code != static_cast<UINT>(TCN_SELCHANGE)) return FALSE;
            dialog->selectionChanged(controls, static_cast<int>(header->idFrom));
            return TRUE;
        }
        default:
            return FALSE;
    }
}
