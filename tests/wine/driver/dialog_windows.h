#pragma once

#include "child_process.h"
#include "report.h"

#include <windows.h>

#include <string>
#include <vector>

inline constexpr char dialogClass[] = "#32770";

// One control as a dialog template lists it: rectangle in dialog units. A null
// text is not compared (pictures); a combo box is compared without its height,
// which is its drop-down list's.
struct TemplateControl {
    int id;
    const char* className;
    const char* text;
    int x, y, width, height;
    bool visible = true;
};

// The first visible dialog of the process with this caption; null if none yet.
HWND findProcessDialog(DWORD processId, const char* caption);
HWND waitForDialog(ChildProcess& saver, const char* caption);
// A dialog the owner opened, such as a message box; null if none appears
// before the owner closes.
HWND waitForOwnedDialog(HWND owner);
// False if the dialog is still open after the exit timeout.
bool waitUntilClosed(HWND dialog);

std::string windowText(HWND window);
// What an edit control holds now: its window text from another process is the
// text it was made with.
std::string editText(HWND edit);
std::string windowClass(HWND window);
RECT rectInDialog(HWND dialog, HWND control);
// The texts of a combo box's entries, in order.
std::vector<std::string> comboEntries(HWND combo);

// Dialog units to pixels for the templates' font ("MS Shell Dlg", 8 points),
// measured on a dialog of this program's own.
class DialogUnits {
public:
    DialogUnits();
    ~DialogUnits();
    DialogUnits(const DialogUnits&) = delete;
    DialogUnits& operator=(const DialogUnits&) = delete;

    RECT toPixels(int x, int y, int width, int height) const;
    // The width of a one-line text in the templates' font, '&' prefixes removed.
    int textWidth(const char* text) const;
    int dotsPerInch() const;

private:
    HWND probe_ = nullptr;
};

// Compares the dialog's children, in creation order, with the template.
void expectTemplateLayout(Report& report, HWND dialog, const std::vector<TemplateControl>& controls);

// Every one-line text of the template fits its control at the system's DPI, and
// the dialog lies on the screen.
void expectTextsFit(Report& report, HWND dialog, const std::vector<TemplateControl>& controls);

// A click as the user makes it: an automatic box toggles, then the dialog hears.
void clickButton(HWND dialog, int id);
// A click whose handling opens or ends a dialog; returns at once.
void postClick(HWND dialog, int id);
