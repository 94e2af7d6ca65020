/*
 * Builds the fake controls for the two display dialog templates, so that tests can run the
 * dialog's rules without windows. Each call returns a new surface by value, so tests share no
 * state.
 */
#pragma once
#include "testing/fake_control_surface.h"
#include "resource_ids.h"

// The controls of templates 200 and 201 with the texts of their hidden labels.
inline FakeControlSurface oneAdapterTemplate() {
    // The ids must match the dialog script exactly, so a control added to or removed from the
    // script has to be changed here too.
    FakeControlSurface controls{IDC_ADAPTER_NAME,      IDC_RENDERING_STATUS, IDC_DISPLAY_MODE_GROUP,
                                IDC_DISPLAY_MODE_LABEL, IDC_DISPLAY_MODE_LIST, IDC_AUTOMATIC_NOTE,
                                IDC_AUTOMATIC_TEXT,    IDC_MODE_FORMAT,      IDC_OK,
                                IDC_CANCEL,            IDC_USE_DESKTOP};
    controls.control(IDC_AUTOMATIC_TEXT).text = "Automatic";
    controls.control(IDC_MODE_FORMAT).text = "%d x %d, %d bit color";
    return controls;
}

inline FakeControlSurface monitorTabsTemplate() {
    FakeControlSurface controls{
        IDC_MONITOR_TAB_FORMAT, IDC_ADAPTER_NAME,      IDC_RENDERING_STATUS, IDC_MONITOR_USAGE_GROUP,
        IDC_MONITOR_SHOW,       IDC_MONITOR_BLACK,     IDC_DISPLAY_MODE_GROUP, IDC_DISPLAY_MODE_LABEL,
        IDC_DISPLAY_MODE_LIST,  IDC_AUTOMATIC_NOTE,    IDC_AUTOMATIC_TEXT,   IDC_MODE_FORMAT,
        IDC_OK,                 IDC_CANCEL,            IDC_GENERAL_GROUP,    IDC_ALL_SCREENS_SAME,
        IDC_MONITOR_TABS};
    controls.control(IDC_MONITOR_TAB_FORMAT).text = "Monitor %d";
    controls.control(IDC_AUTOMATIC_TEXT).text = "Automatic";
    // The wording differs from the other template on purpose of telling them apart: a mode text
    // with "by" can only come from this label.
    controls.control(IDC_MODE_FORMAT).text = "%d by %d, %d bit color";
    return controls;
}
