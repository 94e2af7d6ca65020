/*
 * Answers display and window questions from public fields that a test fills in beforehand. Adding
 * a device feeds both the enumeration list and the settings looked up under the same name.
 * Rectangle queries are kept in order and a query's position sets its monitor handle, so asking
 * for monitor information leads from the handle back to the rectangle. The monitor and enumeration
 * calls also raise a shared counter, while the size, window, work area and settings calls leave it
 * alone.
 */
#pragma once
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "display/user_library.h"

// Like the system: a text that fills the field has no terminator.
template <std::size_t Size>
void fillField(char (&field)[Size], const std::string& text) {
    // Clearing first leaves zeros behind a shorter text, so nothing from an earlier use of the
    // field survives. A longer text is cut to Size bytes.
    std::memset(field, 0, Size);
    std::memcpy(field, text.data(), std::min(Size, text.size()));
}

// A user interface library with a scripted desktop. It records which
// functions were looked up and which multi-monitor calls reached it.
class FakeUserLibrary : public UserLibrary {
public:
    struct Device {
        std::string name;
        std::string description;
        std::uint32_t stateFlags = 0;
    };

    bool loaded = true;
    std::vector<std::string> missingFunctions;
    std::vector<Device> devices;
    std::map<std::string, DisplaySettings> settingsByDevice;
    std::int32_t width = 1024;
    std::int32_t height = 768;
    // When false, windowRect still writes windowRectangle before it reports failure; workAreaFound
    // works the same way.
    bool windowRectFound = true;
    Rect windowRectangle;
    bool workAreaFound = true;
    Rect workRectangle{0, 0, 1024, 740};

    std::vector<std::string> lookedUp;
    std::vector<std::pair<Rect, std::uint32_t>> rectQueries;
    int forwardedCalls = 0;
    std::vector<std::string> settingsAsked;

    // Key of settingsByDevice for the display itself (a null device name).
    static constexpr const char* defaultDisplay = "<default display>";

    // The handle the fake desktop gives the n-th monitorFromRect query.
    static MonitorHandle handleForQuery(std::size_t n) { return 0x500 + n; }

    // Adding a name twice lists two devices, but they share one settings entry, which holds the
    // later settings.
    void addDevice(const std::string& name, std::uint32_t stateFlags,
                   const DisplaySettings& settings) {
        devices.push_back({name, name + " description", stateFlags});
        settingsByDevice[name] = settings;
    }

    bool moduleLoaded() override { return loaded; }

    bool hasFunction(const char* name) override {
        lookedUp.push_back(name);
        for (const std::string& missing : missingFunctions) {
            if (missing == name)
                return false;
        }
        return true;
    }

    MonitorHandle monitorFromRect(const Rect& rect, std::uint32_t flags) override {
        ++forwardedCalls;
        rectQueries.emplace_back(rect, flags);
        return handleForQuery(rectQueries.size() - 1);
    }

    MonitorHandle monitorFromWindow(WindowHandle window, std::uint32_t) override {
        ++forwardedCalls;
        // Derived from the window so that a test can predict it: window 5 lies on monitor 6.
        return window + 1;
    }

    // Reports the rectangle of the query that gave out the handle, or one the
    // test put in monitorRects; other handles succeed and report nothing.
    std::map<MonitorHandle, Rect> monitorRects;
    bool getMonitorInfo(MonitorHandle monitor, MonitorInfo* info) override {
        ++forwardedCalls;
        const auto given = monitorRects.find(monitor);
        if (given != monitorRects.end()) {
            info->monitorRect = given->second;
            return true;
        }
        // Turns a handle back into a query number: 0x502 gives 2, the third rectangle asked about.
        // The range test below keeps out handles under 0x500 and queries not made yet.
        const std::size_t query = monitor - handleForQuery(0);
        if (monitor >= handleForQuery(0) && query < rectQueries.size())
            info->monitorRect = rectQueries[query].first;
        return true;
    }

    bool enumDisplayDevices(const char* deviceName, std::uint32_t index, DisplayDevice* device,
                            std::uint32_t) override {
        ++forwardedCalls;
        // Only the display adapters can be listed, so a device name is refused. An index equal to
        // the device count fails too, which ends a caller's enumeration loop.
        if (deviceName != nullptr || index >= devices.size() || device == nullptr)
            return false;
        const Device& source = devices[index];
        fillField(device->deviceName, source.name);
        fillField(device->deviceString, source.description);
        device->stateFlags = source.stateFlags;
        return true;
    }

    std::int32_t screenWidth() override { return width; }
    std::int32_t screenHeight() override { return height; }

    bool windowRect(WindowHandle, Rect& rect) override {
        rect = windowRectangle;
        return windowRectFound;
    }

    bool workArea(Rect& area) override {
        area = workRectangle;
        return workAreaFound;
    }

    bool currentDisplaySettings(const char* deviceName, DisplaySettings& settings) override {
        // A null name can't be a map key, so it is replaced by defaultDisplay, both in the record
        // and in the lookup.
        const std::string name = deviceName ? deviceName : defaultDisplay;
        settingsAsked.push_back(name);
        const auto found = settingsByDevice.find(name);
        if (found == settingsByDevice.end())
            return false;
        settings = found->second;
        return true;
    }
};
