#pragma once
#include <windows.h>

#include "display/user_library.h"

// user32 as the monitor queries see it. The multi-monitor functions are
// called through the addresses hasFunction found, so the program still starts
// where user32 lacks them.
class Win32UserLibrary : public UserLibrary {
public:
    bool moduleLoaded() override;
    bool hasFunction(const char* name) override;

    MonitorHandle monitorFromRect(const Rect& rect, std::uint32_t flags) override;
    MonitorHandle monitorFromWindow(WindowHandle window, std::uint32_t flags) override;
    bool getMonitorInfo(MonitorHandle monitor, MonitorInfo* info) override;
    bool enumDisplayDevices(const char* deviceName, std::uint32_t index, DisplayDevice* device,
                            std::uint32_t flags) override;

    std::int32_t screenWidth() override;
    std::int32_t screenHeight() override;
    bool windowRect(WindowHandle window, Rect& rect) override;
    bool workArea(Rect& area) override;
    bool currentDisplaySettings(const char* deviceName, DisplaySettings& settings) override;

private:
    using MonitorFromRectFunction = HMONITOR(WINAPI*)(LPCRECT, DWORD);
    using MonitorFromWindowFunction = HMONITOR(WINAPI*)(HWND, DWORD);
    using GetMonitorInfoFunction = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);
    using EnumDisplayDevicesFunction = BOOL(WINAPI*)(LPCSTR, DWORD, PDISPLAY_DEVICEA, DWORD);
    using EnumDisplayMonitorsFunction = BOOL(WINAPI*)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);

    // The rectangle of the desktop monitor shown by the named device.
    bool monitorRectOfDevice(const char* deviceName, RECT& rect);

    MonitorFromRectFunction monitorFromRect_ = nullptr;
    MonitorFromWindowFunction monitorFromWindow_ = nullptr;
    GetMonitorInfoFunction getMonitorInfo_ = nullptr;
    EnumDisplayDevicesFunction enumDisplayDevices_ = nullptr;
    EnumDisplayMonitorsFunction enumDisplayMonitors_ = nullptr;
};
