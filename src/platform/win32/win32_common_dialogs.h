#pragma once
#include <windows.h>

#include "settings/settings_dialog.h"

// The file-open dialog for a sound file; true, with the path copied into the
// buffer, when the user chose one.
bool chooseSoundFile(char (&path)[SaverSettings::pathCapacity], HWND owner);

// The system's file, colour and browser dialogs.
class Win32CommonDialogs : public CommonDialogs {
public:
    bool chooseSoundFile(char (&path)[SaverSettings::pathCapacity], WindowHandle owner) override;
    bool chooseColour(FontColour& colour, WindowHandle owner) override;
    void openWebPage(const char* address) override;

private:
    // The colour dialog's custom colours, kept while the process runs.
    COLORREF customColours_[16] = {};
};
