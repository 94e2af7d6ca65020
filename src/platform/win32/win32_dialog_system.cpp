/*
 * Runs the two settings dialogs as modal windows, handing each dialog procedure a pointer to the
 * logic object it serves.
 */
#include "platform/win32/win32_dialog_system.h"

#include "display/display_settings_dialog.h"
#include "platform/win32/display_dialog_procedure.h"
#include "platform/win32/settings_dialog_procedure.h"
#include "resource_ids.h"

// The dialogs' results tell nothing the logic has not already acted on.
void Win32DialogSystem::runSettingsDialog(WindowHandle owner, SettingsDialog& dialog) {
    // The call returns after the dialog has ended, so passing the address of the caller's object
    // is enough: the reference outlives the window. The procedure receives it as the lParam of
    // WM_INITDIALOG.
    DialogBoxParamA(instance_, MAKEINTRESOURCEA(IDD_SETTINGS), reinterpret_cast<HWND>(owner),
                    settingsDialogProc, reinterpret_cast<LPARAM>(&dialog));
}

void Win32DialogSystem::runDisplaySettingsDialog(WindowHandle owner,
                                                 DisplaySettingsDialog& dialog) {
    // The dialog object picks its own template, so one procedure serves several layouts.
    DialogBoxParamA(instance_, MAKEINTRESOURCEA(dialog.templateId()),
                    reinterpret_cast<HWND>(owner), displaySettingsDialogProc,
                    reinterpret_cast<LPARAM>(&dialog));
}
