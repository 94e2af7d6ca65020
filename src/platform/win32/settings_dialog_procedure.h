#pragma once
#include <windows.h>

// The configuration dialog's procedure. DialogBoxParam passes the dialog's
// logic (a SettingsDialog) as the initialisation value.
INT_PTR CALLBACK settingsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
