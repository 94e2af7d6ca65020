/*
 * Lets dialog logic run without a window, by keeping control state in records and whole-dialog
 * effects in public members. A test prepares the records through control(), passes the surface to
 * the logic as a ControlSurface, then inspects what changed. Overrides that need a lookup by id
 * are defined in the source file.
 */
#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/control_surface.h"

// The controls of a dialog as plain records, for the tests. Only the ids the
// surface was made with exist, as in a dialog template.
class FakeControlSurface : public ControlSurface {
public:
    struct ListEntry {
        std::string text;
        std::intptr_t data = 0;
    };
    // One record serves every sort of control, and nothing checks that a call suits the control
    // behind the id.
    struct Control {
        bool checked = false;
        bool enabled = true;
        std::string text;
        // Set by setStringText, which empties `text`; setText puts it back to 0.
        std::uint32_t stringId = 0;
        std::vector<ListEntry> list;
        int selection = noSelection;
        int trackLow = 0, trackHigh = 100, trackPosition = 0;
        std::vector<std::string> tabs;
        // None of the overrides changes this; a test sets it to act as the user's click on a tab.
        int selectedTab = 0;
        Rect screenRect;
    };

    explicit FakeControlSurface(std::initializer_list<int> ids);

    bool has(int id) const { return controls_.count(id) != 0; }
    std::vector<int> ids() const;  // ascending
    Control& control(int id);  // must exist
    const Control& control(int id) const;

    WindowHandle handle = 0x4242;
    CursorShape cursor = CursorShape::arrow;
    // In call order with repeats, including ids the surface does not have.
    std::vector<int> repaintedAreas;
    int windowRepaints = 0;
    int endResult = 0;  // 0 while the dialog is open
    // Tells whether the dialog was ended even when the result was 0, and shows a second ending.
    int endCount = 0;

    WindowHandle window() override { return handle; }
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
    void setCursor(CursorShape shape) override { cursor = shape; }
    void repaintArea(int id) override { repaintedAreas.push_back(id); }
    void repaintWindow() override { ++windowRepaints; }
    void endDialog(int result) override;

private:
    // Null when the id does not exist.
    Control* find(int id);
    std::map<int, Control> controls_;
};
