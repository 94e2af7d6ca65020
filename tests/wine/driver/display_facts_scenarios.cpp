/*
 * Records the display setup of the machine, so that other results can be read against it.
 * displayFacts goes from the system's display devices to its monitors and then to the Direct3D 8
 * adapters, writing notes as it goes. The one thing it checks is that at least one adapter is
 * listed.
 */
#include "direct3d_facts.h"
#include "saver_windows.h"
#include "scenarios.h"

#include <set>
#include <string>

namespace {

// Modes that differ only in refresh rate have the same description and appear once: 1024 x 768
// X8R8G8B8 at 60 and at 75 Hz gives one entry. The set only detects repeats, so the text keeps the
// order of the adapter's list.
std::string distinctModes(const AdapterFacts& adapter) {
    std::set<std::string> seen;
    std::string text;
    for (const D3DDISPLAYMODE& mode : adapter.modes) {
        const std::string one = describeMode(mode);
        if (seen.insert(one).second) text += (text.empty() ? "" : ", ") + one;
    }
    return text;
}

BOOL CALLBACK noteMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFOEXA info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    reinterpret_cast<Report*>(data)->note("monitor %p: %s %s", static_cast<void*>(monitor),
                                          info.szDevice, describeRect(info.rcMonitor).c_str());
    // TRUE keeps the enumeration going to the next monitor.
    return TRUE;
}

}  // namespace

// What the desktop and Direct3D 8 report here, for the record: monitors,
// adapters, their kinds and modes.
void displayFacts(Report& report, const ScenarioArguments&) {
    DISPLAY_DEVICEA device{};
    device.cb = sizeof device;
    for (DWORD i = 0; EnumDisplayDevicesA(nullptr, i, &device, 0); ++i) {
        DEVMODEA settings{};
        settings.dmSize = sizeof settings;
        // After a failed call the numbers in the note mean nothing, so the note says "not read".
        const BOOL read = EnumDisplaySettingsA(device.DeviceName, ENUM_CURRENT_SETTINGS, &settings);
        report.note("display device %lu: %s \"%s\", state 0x%lx, current settings %s at (%ld,%ld) "
                    "%lu x %lu",
                    i, device.DeviceName, device.DeviceString, device.StateFlags,
                    read ? "read" : "not read", settings.dmPosition.x, settings.dmPosition.y,
                    settings.dmPelsWidth, settings.dmPelsHeight);
    }
    // The callback runs before this call returns, so passing the report's address is enough.
    EnumDisplayMonitors(nullptr, nullptr, noteMonitor, reinterpret_cast<LPARAM>(&report));
    const std::vector<AdapterFacts> adapters = listAdapters();
    report.expect(!adapters.empty(), "Direct3D 8 lists %u adapters",
                  static_cast<unsigned>(adapters.size()));
    for (std::size_t a = 0; a < adapters.size(); ++a) {
        const AdapterFacts& facts = adapters[a];
        report.note("adapter %u: \"%s\", desktop %s, monitor %s, HAL %s, SW %s",
                    static_cast<unsigned>(a), facts.identifier.Description,
                    describeMode(facts.desktop).c_str(), describeRect(facts.monitorRect).c_str(),
                    facts.hardware ? "yes" : "no", facts.software ? "yes" : "no");
        report.note("adapter %u modes (%u with refresh rates): %s", static_cast<unsigned>(a),
                    static_cast<unsigned>(facts.modes.size()), distinctModes(facts).c_str());
    }
}
