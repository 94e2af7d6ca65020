/*
 * Finds the dialogs of another process, reads their controls and compares them with the expected
 * template. Dialogs are found by polling EnumWindows with a small search struct that carries the
 * criteria in and the window out. Layout checks walk the dialog's children alongside the expected
 * list, so both must be in the same order. DialogUnits supplies the pixel sizes for them from a
 * hidden dialog of the driver's own.
 */
#include "dialog_windows.h"

#include "message_pump.h"
#include "saver_session.h"
#include "saver_windows.h"

#include <cstdlib>
#include <cstring>

namespace {

struct DialogSearch {
    DWORD processId;
    const char* caption;
    HWND found;
};

BOOL CALLBACK findDialog(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<DialogSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // All conditions must hold together: a dialog that exists but is not yet shown is passed over,
    // so a polling caller sees it only once it is visible.
    if (owner != search->processId || !IsWindowVisible(window) ||
        windowClass(window) != dialogClass || windowText(window) != search->caption) {
        return TRUE;
    }
    // Returning FALSE ends the enumeration, so the first match is the one kept.
    search->found = window;
    return FALSE;
}

INT_PTR CALLBACK probeProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// An empty, invisible dialog template with the font the saver's templates name.
struct ProbeTemplate {
    // The dialog manager reads the template as one run of words, so the members must keep this
    // order: the header, three zero words for no menu, the default class and no title, then the
    // font.
    DLGTEMPLATE header;
    WORD menu = 0, windowClass = 0, title = 0;
    WORD pointSize = 8;
    WCHAR face[13] = L"MS Shell Dlg";
};

bool isCombo(const TemplateControl& control) {
    return std::strcmp(control.className, "ComboBox") == 0;
}

// Checks one control on id, class, text, visibility and place, each with its own report line, so
// one mismatch does not hide the others. The text is compared only if the template gives one.
void expectControl(Report& report, HWND dialog, HWND child, const TemplateControl& expected,
                   const DialogUnits& units) {
    const int id = GetDlgCtrlID(child);
    const std::string name = expected.text ? expected.text : windowClass(child);
    report.expect(id == expected.id, "\"%s\" has id %d (got %d)", name.c_str(), expected.id, id);
    report.expect(windowClass(child) == expected.className, "\"%s\" is a %s (got %s)",
                  name.c_str(), expected.className, windowClass(child).c_str());
    if (expected.text) {
        report.expect(windowText(child) == expected.text, "control %d reads \"%s\" (got \"%s\")",
                      expected.id, expected.text, windowText(child).c_str());
    }
    // The style bit tells the control's own state, whereas IsWindowVisible would also depend on
    // its parents.
    const bool visible = (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0;
    report.expect(visible == expected.visible, "\"%s\" is %s", name.c_str(),
                  expected.visible ? "visible" : "hidden");
    const RECT want = units.toPixels(expected.x, expected.y, expected.width, expected.height);
    const RECT got = rectInDialog(dialog, child);
    // A combo box's template height includes its drop-down list, while its window rectangle is the
    // closed box, so the bottom edge is left out for it.
    const bool same = got.left == want.left && got.top == want.top && got.right == want.right &&
                      (isCombo(expected) || got.bottom == want.bottom);
    report.expect(same, "\"%s\" lies at (%ld,%ld)-(%ld,%ld) (got (%ld,%ld)-(%ld,%ld))",
                  name.c_str(), want.left, want.top, want.right, want.bottom, got.left, got.top,
                  got.right, got.bottom);
}

}  // namespace

std::string windowText(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// GetWindowText does not fetch an edit control's content from another process, so the control is
// asked by message. The timeout keeps a hung saver from blocking the driver; the text then stays
// empty.
std::string editText(HWND edit) {
    char text[512] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, exitMilliseconds, &copied);
    return text;
}

std::string windowClass(HWND window) {
    char name[128] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

RECT rectInDialog(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // The rectangle is passed as two points, its corners, and goes from screen coordinates to the
    // dialog's client area, where template positions are measured.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Asked in Unicode: across processes Wine hands list texts back unconverted.
std::vector<std::string> comboEntries(HWND combo) {
    std::vector<std::string> entries;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        WCHAR wide[256] = {};
        char text[256] = {};
        // Up to 254 characters are fetched, which leaves room for the terminator. A longer entry
        // is added as an empty string, so the positions in the result still match the list's
        // indexes.
        if (SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) < 255) {
            SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(wide));
            WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        }
        entries.push_back(text);
    }
    return entries;
}

HWND findProcessDialog(DWORD processId, const char* caption) {
    DialogSearch search{processId, caption, nullptr};
    EnumWindows(findDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Also stops when the saver has exited, so a crash does not cost the full waiting time. The result
// is null then, as on a timeout.
HWND waitForDialog(ChildProcess& saver, const char* caption) {
    HWND dialog = nullptr;
    pollUntil(
        [&] {
            dialog = findProcessDialog(saver.id(), caption);
            return dialog != nullptr || !saver.running();
        },
        windowAppearsMilliseconds);
    return dialog;
}

namespace {

struct OwnedDialogSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK findOwnedDialog(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<OwnedDialogSearch*>(context);
    if (GetWindow(window, GW_OWNER) != search->owner || !IsWindowVisible(window) ||
        windowClass(window) != dialogClass) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

}  // namespace

// Looks for a dialog by its owner window, so no caption is needed. It gives up early with null if
// the owner is destroyed, since no dialog of that owner can follow.
HWND waitForOwnedDialog(HWND owner) {
    OwnedDialogSearch search{owner, nullptr};
    pollUntil(
        [&] {
            EnumWindows(findOwnedDialog, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr || !IsWindow(owner);
        },
        windowAppearsMilliseconds);
    return search.found;
}

// A hidden dialog counts as closed, even if its window still exists.
bool waitUntilClosed(HWND dialog) {
    return pollUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); },
                     exitMilliseconds);
}

DialogUnits::DialogUnits() {
    ProbeTemplate probe{};
    // DS_SETFONT makes the dialog manager read the font from the template, and dialog units are
    // derived from that font. Without WS_VISIBLE the probe is not shown.
    probe.header.style = DS_SETFONT | WS_POPUP;
    probe_ = CreateDialogIndirectA(GetModuleHandleA(nullptr), &probe.header, nullptr,
                                   probeProcedure);
}

DialogUnits::~DialogUnits() {
    if (probe_) DestroyWindow(probe_);
}

// The dialog manager converts position and size each on its own, so the
// right edge is not the converted x + width.
RECT DialogUnits::toPixels(int x, int y, int width, int height) const {
    // If 4 horizontal units make 6 pixels, x 7 and width 7 each become 10.5, rounded to 11, and
    // the right edge is 22; converting 14 in one go would give 21.
    RECT position{x, y, 0, 0};
    RECT size{0, 0, width, height};
    MapDialogRect(probe_, &position);
    MapDialogRect(probe_, &size);
    return RECT{position.left, position.top, position.left + size.right,
                position.top + size.bottom};
}

// Measures a text in the probe's font without its '&' marks, which label the shortcut key and take
// no width: "&Help" is measured as "Help".
int DialogUnits::textWidth(const char* text) const {
    std::string plain;
    for (const char* c = text; *c; ++c) {
        if (*c != '&') plain += *c;
    }
    HDC context = GetDC(probe_);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(probe_, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32A(context, plain.c_str(), static_cast<int>(plain.size()), &size);
    // The font belongs to the probe dialog, so it is taken out of the context again before the
    // context is released.
    SelectObject(context, old);
    ReleaseDC(probe_, context);
    return size.cx;
}

int DialogUnits::dotsPerInch() const {
    HDC context = GetDC(nullptr);
    const int dpi = GetDeviceCaps(context, LOGPIXELSX);
    ReleaseDC(nullptr, context);
    return dpi;
}

// Pairs the children with the expected controls by position. A missing child ends the check, as
// there is nothing left to compare, and a child left over at the end is a failure too.
void expectTemplateLayout(Report& report, HWND dialog, const std::vector<TemplateControl>& controls) {
    const DialogUnits units;
    HWND child = GetWindow(dialog, GW_CHILD);
    for (const TemplateControl& expected : controls) {
        if (!report.expect(child != nullptr, "the dialog has a control for \"%s\"",
                           expected.text ? expected.text : expected.className)) {
            return;
        }
        expectControl(report, dialog, child, expected, units);
        child = GetWindow(child, GW_HWNDNEXT);
    }
    report.expect(child == nullptr, "the dialog has no further control (found \"%s\")",
                  child ? windowText(child).c_str() : "");
}

namespace {

// Pixels beside a control's text at 96 DPI: a check box's or radio button's mark
// and its gap, a push button's edges, a group box's corner.
int textAllowance(HWND control) {
    if (windowClass(control) != "Button") return 0;
    // Button types are numbers in the low style bits, not separate flags, so they are masked out
    // and compared as a whole.
    switch (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return 16;
        case BS_GROUPBOX: return 10;
        default: return 6;
    }
}

// One-line texts only: a taller static wraps, a picture has none.
bool hasOneLineText(const TemplateControl& control) {
    return control.visible && control.text && control.text[0] && control.height <= 16 &&
           std::strcmp(control.className, "Edit") != 0;
}

}  // namespace

// Checks that the dialog lies within the work area and that one-line texts are no wider than their
// controls. It returns quietly when the children run out; expectTemplateLayout is what reports a
// missing one.
void expectTextsFit(Report& report, HWND dialog, const std::vector<TemplateControl>& controls) {
    const DialogUnits units;
    const int dpi = units.dotsPerInch();
    report.note("the system runs at %d DPI", dpi);
    RECT dialogRect{}, screen{};
    GetWindowRect(dialog, &dialogRect);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    report.expect(dialogRect.left >= screen.left && dialogRect.top >= screen.top &&
                      dialogRect.right <= screen.right && dialogRect.bottom <= screen.bottom,
                  "the dialog (%s) lies on the screen", describeRect(dialogRect).c_str());
    HWND child = GetWindow(dialog, GW_CHILD);
    for (const TemplateControl& expected : controls) {
        if (!child) return;
        if (hasOneLineText(expected)) {
            const RECT rect = rectInDialog(dialog, child);
            // The allowance is given for 96 DPI and scaled to the system's: a check box's 16
            // pixels become 24 at 144 DPI.
            const int needed = units.textWidth(expected.text) + MulDiv(textAllowance(child), dpi, 96);
            report.expect(needed <= rect.right - rect.left, "\"%s\" fits its control (%d of %ld pixels)",
                          expected.text, needed, rect.right - rect.left);
        }
        // Skipped controls must be stepped over as well, or the later texts would be measured
        // against the wrong windows.
        child = GetWindow(child, GW_HWNDNEXT);
    }
}

// Returns only after the click has been handled, so a button that opens a modal dialog would hold
// the driver here until that dialog closes.
void clickButton(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// Queues the notification a clicked button would send and returns at once, which leaves the driver
// free to work with a modal dialog the click opens.
void postClick(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
