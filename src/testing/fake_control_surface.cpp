/*
 * Carries out the dialog calls on a map from control id to a plain record. The overrides look the
 * id up with find, and for an id that is not there they change nothing or return a neutral value.
 * control() is the strict way in and throws instead, so a mistyped id in a test shows up at once.
 */
#include "testing/fake_control_surface.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

FakeControlSurface::FakeControlSurface(std::initializer_list<int> ids) {
    // operator[] creates the record with its default state; an id listed twice still gives one
    // control.
    for (int id : ids) controls_[id];
}

std::vector<int> FakeControlSurface::ids() const {
    std::vector<int> all;
    for (const auto& [id, control] : controls_) all.push_back(id);
    return all;
}

FakeControlSurface::Control* FakeControlSurface::find(int id) {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

FakeControlSurface::Control& FakeControlSurface::control(int id) {
    Control* found = find(id);
    if (!found) throw std::out_of_range("no control " + std::to_string(id));
    return *found;
}

const FakeControlSurface::Control& FakeControlSurface::control(int id) const {
    // The cast only reuses the lookup above, which changes nothing; the caller gets a const
    // reference.
    return const_cast<FakeControlSurface*>(this)->control(id);
}

bool FakeControlSurface::isChecked(int id) {
    const Control* found = find(id);
    return found && found->checked;
}

void FakeControlSurface::setChecked(int id, bool checked) {
    if (Control* found = find(id)) found->checked = checked;
}

void FakeControlSurface::enable(int id, bool enabled) {
    if (Control* found = find(id)) found->enabled = enabled;
}

void FakeControlSurface::getText(int id, char* buffer, int capacity) {
    // With no room even for the terminator, the buffer is left untouched.
    if (capacity <= 0) return;
    const Control* found = find(id);
    const std::string text = found ? found->text : std::string();
    // One byte is kept for the terminator: "Hello" with a capacity of 4 is cut to "Hel". A missing
    // control reads as empty text.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
}

void FakeControlSurface::setText(int id, const char* text) {
    if (Control* found = find(id)) {
        found->text = text;
        // A control holds either direct text or a string id, so setting one resets the other.
        found->stringId = 0;
    }
}

// The string is not looked up: only its id is kept, and getText then gives empty text.
void FakeControlSurface::setStringText(int id, std::uint32_t stringId) {
    if (Control* found = find(id)) {
        found->text.clear();
        found->stringId = stringId;
    }
}

void FakeControlSurface::clearList(int id) {
    if (Control* found = find(id)) {
        found->list.clear();
        // The old index would otherwise point into a list that is now empty.
        found->selection = noSelection;
    }
}

void FakeControlSurface::addListEntry(int id, const char* text, std::intptr_t data) {
    if (Control* found = find(id)) found->list.push_back({text, data});
}

void FakeControlSurface::selectListEntry(int id, int index) {
    Control* found = find(id);
    if (!found) return;
    // With three entries, 0 to 2 select; -1 or 3 clears the selection.
    const bool listed = index >= 0 && index < static_cast<int>(found->list.size());
    found->selection = listed ? index : noSelection;
}

int FakeControlSurface::selectedListEntry(int id) {
    const Control* found = find(id);
    return found ? found->selection : noSelection;
}

// An entry whose own data is -1 cannot be told from a missing one by the result.
std::intptr_t FakeControlSurface::listEntryData(int id, int index) {
    const Control* found = find(id);
    if (!found || index < 0 || index >= static_cast<int>(found->list.size())) return -1;
    return found->list[index].data;
}

void FakeControlSurface::setTrackRange(int id, int low, int high) {
    if (Control* found = find(id)) {
        found->trackLow = low;
        found->trackHigh = high;
        // A position of 80 becomes 50 when the range shrinks to 0..50. std::clamp needs low to be
        // no greater than high.
        found->trackPosition = std::clamp(found->trackPosition, low, high);
    }
}

void FakeControlSurface::setTrackPosition(int id, int position) {
    if (Control* found = find(id))
        found->trackPosition = std::clamp(position, found->trackLow, found->trackHigh);
}

int FakeControlSurface::trackPosition(int id) {
    const Control* found = find(id);
    return found ? found->trackPosition : 0;
}

void FakeControlSurface::insertTab(int id, int index, const char* text) {
    Control* found = find(id);
    if (!found) return;
    // An index outside the tabs goes to the nearest end: with two tabs, -1 inserts at 0 and 9 at
    // 2.
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), found->tabs.size());
    found->tabs.insert(found->tabs.begin() + static_cast<std::ptrdiff_t>(at), text);
}

int FakeControlSurface::selectedTab(int id) {
    const Control* found = find(id);
    return found && !found->tabs.empty() ? found->selectedTab : noSelection;
}

Rect FakeControlSurface::controlScreenRect(int id) {
    const Control* found = find(id);
    return found ? found->screenRect : Rect{};
}

void FakeControlSurface::endDialog(int result) {
    endResult = result;
    ++endCount;
}
