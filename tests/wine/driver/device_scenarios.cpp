#include "debug_log.h"
#include "direct3d_facts.h"
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "settings_registry.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* screenValueNames[] = {"Leave Black", "Disable Hardware", "Width", "Height",
                                            "Format"};

void expectAdapterId(Report& report, const char* screen, const AdapterFacts& adapter) {
    const RegistryValue id = readSettingsValue("Adapter ID", screen);
    report.expect(id.exists && id.type == REG_BINARY && id.bytes.size() == sizeof(GUID) &&
                      std::memcmp(id.bytes.data(), &adapter.identifier.DeviceIdentifier,
                                  sizeof(GUID)) == 0,
                  "\"%s\" holds the adapter's 16-byte GUID as \"Adapter ID\" (type %lu, %u bytes)",
                  screen, id.type, static_cast<unsigned>(id.bytes.size()));
}

// A device made at the mode chosen leaves the user's "Automatic" as it was:
// only a fall-back is stored.
void expectAutomaticMode(Report& report, const char* screen) {
    for (const char* name : {"Width", "Height", "Format"}) {
        const RegistryValue value = readSettingsValue(name, screen);
        report.expect(value.exists && value.number() == 0,
                      "\"%s\" still holds \"%s\" 0, Automatic (got %lu)", screen, name,
                      value.number());
    }
}

std::vector<std::uint8_t> guidBytes(const GUID& guid) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&guid);
    return {first, first + sizeof guid};
}

std::vector<AdapterFacts> expectAdapters(Report& report, std::size_t count) {
    const std::vector<AdapterFacts> adapters = listAdapters();
    report.expect(adapters.size() == count, "Direct3D 8 lists %u adapters (got %u)",
                  static_cast<unsigned>(count), static_cast<unsigned>(adapters.size()));
    return adapters;
}

}  // namespace

// "/t" draws through a device in its window, "/s" through a full-screen one
// at the desktop's mode; each says so on the debugger output and presents.
void deviceLine(Report& report, const ScenarioArguments& arguments) {
    const bool saverMode = !arguments.empty() && arguments[0] == "/s";
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, saverMode ? "/s" : "/t");
    if (!window) {
        return;
    }
    expectDeviceLine(report, "monitor 1 \\\"Wine Adapter\\\", adapter 0");
    expectDeviceLine(report, saverMode ? "HAL, full screen 1024 x 768, X8R8G8B8 (22)"
                                       : "HAL, windowed 600 x 400, X8R8G8B8 (22)");
    report.expect(debugLogLinesWith(deviceLineMark).size() == 1, "one device line");
    expectPresents(report);
    if (saverMode) {
        postKeyPress(window);
        if (expectExitsWithZero(report, saver, "a key press")) {
            expectAutomaticMode(report, "Screen 1");
        }
    } else {
        PostMessageA(window, WM_CLOSE, 0, 0);
        expectExitsWithZero(report, saver, "WM_CLOSE");
    }
}

// A first run stores the per-screen values of the one monitor, "Automatic"
// and shown, with the GUID of the adapter they belong to.
void screenSettingsFirstRun(Report& report, const ScenarioArguments&) {
    const std::vector<AdapterFacts> adapters = expectAdapters(report, 1);
    if (adapters.empty() || !runWindowedOnce(report)) {
        return;
    }
    for (const char* name : screenValueNames) {
        const RegistryValue value = readSettingsValue(name, "Screen 1");
        report.expect(value.exists && value.type == REG_DWORD && value.bytes.size() == 4 &&
                          value.number() == 0,
                      "\"Screen 1\" holds \"%s\" as the REG_DWORD 0 (type %lu, %lu)", name,
                      value.type, value.number());
    }
    expectAdapterId(report, "Screen 1", adapters[0]);
    report.expect(!readSettingsValue("Adapter ID", "Screen 2").exists, "no \"Screen 2\"");
}

// On a 16-bit display the stored 1024 x 768 X8R8G8B8 cannot be set: the device
// falls back to the same size in R5G6B5 and that mode is stored at once.
void saverFallsBack(Report& report, const ScenarioArguments&) {
    const std::vector<AdapterFacts> adapters = expectAdapters(report, 1);
    if (adapters.empty()) {
        return;
    }
    // Not a first run, so the stored mode is read rather than overwritten.
    report.expect(plantSettingsNumber("Camera Settings", 1) &&
                      plantSettingsNumber("Width", 1024, "Screen 1") &&
                      plantSettingsNumber("Height", 768, "Screen 1") &&
                      plantSettingsNumber("Format", D3DFMT_X8R8G8B8, "Screen 1") &&
                      plantSettingsValue("Adapter ID", REG_BINARY,
                                         guidBytes(adapters[0].identifier.DeviceIdentifier),
                                         "Screen 1"),
                  "planted 1024 x 768 X8R8G8B8 for this adapter in \"Screen 1\"");
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/s");
    if (!window) {
        return;
    }
    expectDeviceLine(report, "HAL, full screen 1024 x 768, R5G6B5 (23)");
    const DWORD width = readSettingsValue("Width", "Screen 1").number();
    const DWORD height = readSettingsValue("Height", "Screen 1").number();
    const DWORD format = readSettingsValue("Format", "Screen 1").number();
    report.expect(width == 1024 && height == 768 && format == D3DFMT_R5G6B5,
                  "\"Screen 1\" holds the mode in use, 1024 x 768 format 23 (got %lu x %lu format "
                  "%lu)",
                  width, height, format);
    report.expect(listsMode(adapters[0], width, height, static_cast<D3DFORMAT>(format)),
                  "the adapter lists the stored mode");
    expectAdapterId(report, "Screen 1", adapters[0]);
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
}

// Two monitors side by side: a window over each, a full-screen device on each
// adapter, "Screen 1" and "Screen 2" stored, and a key ends it all.
void saverTwoMonitors(Report& report, const ScenarioArguments&) {
    const std::vector<AdapterFacts> adapters = expectAdapters(report, 2);
    ChildProcess saver;
    HWND first = launchWithWindow(report, saver, "/s");
    if (!first || adapters.size() != 2) {
        return;
    }
    std::vector<HWND> windows;
    pollUntil([&] { return (windows = topLevelSaverWindows(saver.id())).size() >= 2; },
              windowAppearsMilliseconds);
    report.expect(windows.size() == 2, "one saver window per monitor (got %u)",
                  static_cast<unsigned>(windows.size()));
    for (const AdapterFacts& adapter : adapters) {
        bool covered = false;
        for (HWND window : windows) covered |= sameRect(describeWindow(window).windowRect,
                                                       adapter.monitorRect);
        report.expect(covered, "a saver window covers the monitor %s",
                      describeRect(adapter.monitorRect).c_str());
    }
    expectDeviceLine(report, "monitor 1 \\\"Wine Adapter\\\", adapter 0 \\\"");
    expectDeviceLine(report, "monitor 2 \\\"Wine Adapter\\\", adapter 1 \\\"");
    expectPresents(report);
    expectAdapterId(report, "Screen 1", adapters[0]);
    expectAdapterId(report, "Screen 2", adapters[1]);
    postKeyPress(first);
    if (expectExitsWithZero(report, saver, "a key press")) {
        expectAutomaticMode(report, "Screen 1");
        expectAutomaticMode(report, "Screen 2");
    }
}
