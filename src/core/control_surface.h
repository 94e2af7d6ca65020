#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"

enum class CursorShape { arrow, hand };

// The controls of one open dialog, by control id, and the few things the dialog
// logic asks of the dialog window itself. A control the template lacks reads as
// unchecked, empty and unselected, and ignores what is written to it, as the
// system's dialog calls do.
class ControlSurface {
public:
    static constexpr int noSelection = -1;

    virtual ~ControlSurface() = default;

    virtual WindowHandle window() = 0;

    // Check boxes and radio buttons.
    virtual bool isChecked(int id) = 0;
    virtual void setChecked(int id, bool checked) = 0;
    virtual void enable(int id, bool enabled) = 0;

    // Copies at most capacity - 1 characters and the terminator.
    virtual void getText(int id, char* buffer, int capacity) = 0;
    virtual void setText(int id, const char* text) = 0;
    // The string-table entry as the control's text.
    virtual void setStringText(int id, std::uint32_t stringId) = 0;

    // Drop-down lists; entries keep the order they were added in.
    virtual void clearList(int id) = 0;
    virtual void addListEntry(int id, const char* text, std::intptr_t data) = 0;
    virtual void selectListEntry(int id, int index) = 0;
    virtual int selectedListEntry(int id) = 0;
    virtual std::intptr_t listEntryData(int id, int index) = 0;

    // Track bars; a position outside the range is moved into it.
    virtual void setTrackRange(int id, int low, int high) = 0;
    virtual void setTrackPosition(int id, int position) = 0;
    virtual int trackPosition(int id) = 0;

    // Tab controls.
    virtual void insertTab(int id, int index, const char* text) = 0;
    virtual int selectedTab(int id) = 0;

    // The dialog window.
    virtual Rect controlScreenRect(int id) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    // Has the dialog's area under the control repainted, background first.
    virtual void repaintArea(int id) = 0;
    virtual void repaintWindow() = 0;
    virtual void endDialog(int result) = 0;
};
