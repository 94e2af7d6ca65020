/*
 * Starts the saver, waits for its dialogs and reports each step as a check. Both functions return
 * null when their dialog does not appear, so callers must test the handle before using it.
 */
#include "settings_dialog_session.h"

#include "dialog_windows.h"
#include "saver_session.h"
#include "settings_dialog_template.h"
#include "resource_ids.h"

HWND openSettingsDialog(Report& report, ChildProcess& saver, const std::string& arguments) {
    if (!startSaver(report, saver, arguments)) {
        return nullptr;
    }
    const HWND dialog = waitForDialog(saver, settingsDialogCaption);
    report.expect(dialog != nullptr, "\"%s\" opens for \"%s\"", settingsDialogCaption,
                  arguments.c_str());
    return dialog;
}

HWND openDisplayDialog(Report& report, ChildProcess& saver, HWND settingsDialog) {
    postClick(settingsDialog, IDC_DISPLAY_SETTINGS);
    const HWND dialog = waitForDialog(saver, displayDialogCaption);
    if (report.expect(dialog != nullptr, "\"&Display Settings...\" opens \"%s\"",
                      displayDialogCaption)) {
        // A wrong owner is reported but does not stop the caller, who still gets the handle.
        report.expect(GetWindow(dialog, GW_OWNER) == settingsDialog,
                      "it is owned by the settings dialog");
    }
    return dialog;
}
