/*
 * Lets dialog logic work with controls by id through the ControlSurface interface, without
 * handling window handles or messages itself. An object is bound to one dialog at construction and
 * forwards its calls to that window. Lists are expected to be combo boxes, since the
 * implementation sends them CB_ messages.
 */
#pragma once
#include <windows.h>

#include "core/control_surface.h"

// The controls of one dialog window, through the system's dialog calls.
class Win32ControlSurface : public ControlSurface {
public:
    // The handle is borrowed: the destructor does not close the dialog, and the object is useful
    // for as long as that window exists.
    explicit Win32ControlSurface(HWND dialog) : dialog_(dialog) {}

    WindowHandle window() override;
    bool isChecked(int id) override;
    void setChecked(int id, bool checked) override;
    void enable(int id, bool enabled) override;
    void getText(int id, char* buffer, int capacity) override;
    void setText(int id, const char* text) override;
    void setStringText(int id, std::uint32_t stringId) override;
    void clearList(int id) override;
    void addListEntry(int id, const char* text, std::intptr_t data) override;
    void selectListEntry(int id, int index) override;
    int selectedListEntry(int id) override;
    std::intptr_t listEntryData(int id, int index) override;
    void setTrackRange(int id, int low, int high) override;
    void setTrackPosition(int id, int position) override;
    int trackPosition(int id) override;
    void insertTab(int id, int index, const char* text) override;
    int selectedTab(int id) override;
    Rect controlScreenRect(int id) override;
    void setCursor(CursorShape shape) override;
    void repaintArea(int id) override;
    void repaintWindow() override;
    void endDialog(int result) override;

    // The control's rectangle in the dialog's client coordinates.
    RECT clientRectOf(int id);

private:
    // Shared path for control messages. The zero defaults suit messages that take no parameters,
    // such as CB_GETCURSEL.
    LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    HWND dialog_;
};
