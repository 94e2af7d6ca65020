/*
 * Opens the system's file and colour choosers and hands web addresses to the shell. Both choosers
 * block until the user closes them, and write the caller's output only when a choice was
 * confirmed.
 */
#include "platform/win32/win32_common_dialogs.h"

#include <commdlg.h>
#include <shellapi.h>

#include "core/bounded_text.h"

bool chooseSoundFile(char (&path)[SaverSettings::pathCapacity], HWND owner) {
    // The list is made of label and pattern pairs and ends with two nulls: the last one written
    // here and the literal's own.
    static const char filter[] = "mp3 file (*.mp3)\0*.mp3\0All files (*.*)\0*.*\0";
    char chosen[MAX_PATH] = "";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = sizeof chosen;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&dialog)) return false;
    bounded::copyText(path, chosen);
    return true;
}

bool Win32CommonDialogs::chooseSoundFile(char (&path)[SaverSettings::pathCapacity],
                                         WindowHandle owner) {
    // The leading :: reaches the free function; the plain name would mean this member.
    return ::chooseSoundFile(path, reinterpret_cast<HWND>(owner));
}

// Starts on the dialog's own choice, not on the current colour.
bool Win32CommonDialogs::chooseColour(FontColour& colour, WindowHandle owner) {
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = reinterpret_cast<HWND>(owner);
    // The dialog reads and writes these 16 entries, so colours the user defines reappear next
    // time.
    dialog.lpCustColors = customColours_;
    dialog.Flags = CC_ANYCOLOR;
    if (!ChooseColorA(&dialog)) return false;
    colour = FontColour{GetRValue(dialog.rgbResult), GetGValue(dialog.rgbResult),
                        GetBValue(dialog.rgbResult)};
    return true;
}

void Win32CommonDialogs::openWebPage(const char* address) {
    ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}
