#pragma once
#include <windows.h>

// The display-settings dialogs' procedure (templates 200 and 201). DialogBoxParam
// passes the dialog's logic (a DisplaySettingsDialog) as the initialisation value.
INT_PTR CALLBACK displaySettingsDialogProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam);
