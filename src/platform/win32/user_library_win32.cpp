/*
 * Answers questions about monitors, windows and display modes through user32. The multi-monitor
 * functions are reached by pointers that hasFunction fills in, so a caller must ask for a function
 * by name before the matching method can work; until then that method reports failure. Records
 * cross the boundary as raw bytes, which the layout checks at the top make possible.
 * currentDisplaySettings falls back on a search of the monitors when the system reports an empty
 * mode.
 */
#include "platform/win32/user_library_win32.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

// The portable records are copied byte for byte.
static_assert(sizeof(MonitorInfo) == sizeof(MONITORINFOEXA), "MONITORINFOEXA size");
// The device name directly follows the base record: 4 bytes of size, two rectangles of 16 and 4
// bytes of flags put it at offset 40.
static_assert(offsetof(MonitorInfo, deviceName) == sizeof(MONITORINFO), "MONITORINFO size");
static_assert(offsetof(MonitorInfo, monitorRect) == offsetof(MONITORINFO, rcMonitor), "rcMonitor");
static_assert(offsetof(MonitorInfo, workRect) == offsetof(MONITORINFO, rcWork), "rcWork");
static_assert(offsetof(MonitorInfo, flags) == offsetof(MONITORINFO, dwFlags), "dwFlags");
static_assert(sizeof(DisplayDevice) == sizeof(DISPLAY_DEVICEA), "DISPLAY_DEVICEA size");
static_assert(offsetof(DisplayDevice, deviceString) == offsetof(DISPLAY_DEVICEA, DeviceString),
              "DeviceString");
static_assert(offsetof(DisplayDevice, stateFlags) == offsetof(DISPLAY_DEVICEA, StateFlags),
              "StateFlags");
static_assert(offsetof(DisplayDevice, deviceId) == offsetof(DISPLAY_DEVICEA, DeviceID),
              "DeviceID");
static_assert(offsetof(DisplayDevice, deviceKey) == offsetof(DISPLAY_DEVICEA, DeviceKey),
              "DeviceKey");
static_assert(sizeof(Rect) == sizeof(RECT), "RECT size");
// memcpy is only defined for such types, so a member with a constructor or a virtual method must
// stop the build here.
static_assert(std::is_trivially_copyable<MonitorInfo>::value, "copied as bytes");
static_assert(std::is_trivially_copyable<DisplayDevice>::value, "copied as bytes");

namespace {

// The DEVMODE size of the oldest systems; newer ones accept it too.
constexpr WORD displaySettingsRecordSize = 148;

// This takes no reference on the module, so there is nothing to free.
HMODULE userModule() { return GetModuleHandleA("USER32"); }

template <typename Function>
void remember(FARPROC address, Function& slot) {
    // Through the generic function type, which every function pointer converts from.
    slot = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

RECT toRect(const Rect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }
Rect fromRect(const RECT& rect) { return Rect{rect.left, rect.top, rect.right, rect.bottom}; }

HWND toWindow(WindowHandle window) { return reinterpret_cast<HWND>(window); }
MonitorHandle fromMonitor(HMONITOR monitor) { return reinterpret_cast<MonitorHandle>(monitor); }

}  // namespace

bool Win32UserLibrary::moduleLoaded() { return userModule() != nullptr; }

// Besides answering, this stores the address of the five functions used here. Other names are only
// tested for presence, and a failed lookup leaves the pointers as they were.
bool Win32UserLibrary::hasFunction(const char* name) {
    const HMODULE module = userModule();
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    if (address == nullptr)
        return false;
    if (std::strcmp(name, "MonitorFromRect") == 0)
        remember(address, monitorFromRect_);
    else if (std::strcmp(name, "MonitorFromWindow") == 0)
        remember(address, monitorFromWindow_);
    else if (std::strcmp(name, "GetMonitorInfoA") == 0)
        remember(address, getMonitorInfo_);
    else if (std::strcmp(name, "EnumDisplayDevicesA") == 0)
        remember(address, enumDisplayDevices_);
    else if (std::strcmp(name, "EnumDisplayMonitors") == 0)
        remember(address, enumDisplayMonitors_);
    return true;
}

MonitorHandle Win32UserLibrary::monitorFromRect(const Rect& rect, std::uint32_t flags) {
    // Zero stands for no monitor, both here and when the system finds none.
    if (monitorFromRect_ == nullptr)
        return 0;
    const RECT area = toRect(rect);
    return fromMonitor(monitorFromRect_(&area, flags));
}

MonitorHandle Win32UserLibrary::monitorFromWindow(WindowHandle window, std::uint32_t flags) {
    if (monitorFromWindow_ == nullptr)
        return 0;
    return fromMonitor(monitorFromWindow_(toWindow(window), flags));
}

bool Win32UserLibrary::getMonitorInfo(MonitorHandle monitor, MonitorInfo* info) {
    // A claimed size beyond the record would let the system write past it.
    if (getMonitorInfo_ == nullptr || info == nullptr || info->cbSize > sizeof(MONITORINFOEXA))
        return false;
    MONITORINFOEXA record;
    // The copy carries the caller's cbSize in, and the system needs it to tell which form of the
    // record is wanted.
    std::memcpy(&record, info, sizeof record);
    if (!getMonitorInfo_(reinterpret_cast<HMONITOR>(monitor),
                         reinterpret_cast<LPMONITORINFO>(&record)))
        return false;
    // Copied back only after success, so a failed query leaves the caller's record untouched.
    std::memcpy(static_cast<void*>(info), &record, sizeof record);
    return true;
}

bool Win32UserLibrary::enumDisplayDevices(const char* deviceName, std::uint32_t index,
                                          DisplayDevice* device, std::uint32_t flags) {
    // As in getMonitorInfo, the claimed size must not exceed the local record that the system
    // fills.
    if (enumDisplayDevices_ == nullptr || device == nullptr ||
        device->cb > sizeof(DISPLAY_DEVICEA))
        return false;
    DISPLAY_DEVICEA record;
    std::memcpy(&record, device, sizeof record);
    // It also fails once index passes the last device, which is how a caller counting up from 0
    // finds the end.
    if (!enumDisplayDevices_(deviceName, index, &record, flags))
        return false;
    std::memcpy(static_cast<void*>(device), &record, sizeof record);
    return true;
}

std::int32_t Win32UserLibrary::screenWidth() { return GetSystemMetrics(SM_CXSCREEN); }

std::int32_t Win32UserLibrary::screenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

bool Win32UserLibrary::windowRect(WindowHandle window, Rect& rect) {
    const HWND handle = toWindow(window);
    // A minimised window's current rectangle is only its parked position, so the restored one is
    // reported instead.
    if (IsIconic(handle)) {
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        if (!GetWindowPlacement(handle, &placement))
            return false;
        rect = fromRect(placement.rcNormalPosition);
        return true;
    }
    RECT area;
    if (!GetWindowRect(handle, &area))
        return false;
    rect = fromRect(area);
    return true;
}

// This is the primary monitor's area without the taskbar; other monitors report theirs through
// getMonitorInfo.
bool Win32UserLibrary::workArea(Rect& area) {
    RECT work;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        return false;
    area = fromRect(work);
    return true;
}

bool Win32UserLibrary::currentDisplaySettings(const char* deviceName, DisplaySettings& settings) {
    DEVMODEA mode = {};
    // The system reads dmSize to learn how much of the record it may fill, so it must be set
    // before the call.
    mode.dmSize = displaySettingsRecordSize;
    mode.dmDriverExtra = 0;
    if (!EnumDisplaySettingsA(deviceName, ENUM_CURRENT_SETTINGS, &mode))
        return false;
    settings.positionX = mode.dmPosition.x;
    settings.positionY = mode.dmPosition.y;
    settings.pelsWidth = mode.dmPelsWidth;
    settings.pelsHeight = mode.dmPelsHeight;
    // Some systems (Wine without RandR, for one) report an empty mode for a
    // secondary device; its monitor still knows where it is.
    RECT monitor;
    // A null name means the current display and has no device to search for. If the search fails
    // too, the empty size stands and the result is still true.
    if ((mode.dmPelsWidth == 0 || mode.dmPelsHeight == 0) && deviceName != nullptr &&
        monitorRectOfDevice(deviceName, monitor)) {
        settings.positionX = monitor.left;
        settings.positionY = monitor.top;
        // Right and bottom lie just outside the monitor, so the difference is the size: left 1920
        // and right 3200 give a width of 1280.
        settings.pelsWidth = static_cast<DWORD>(monitor.right - monitor.left);
        settings.pelsHeight = static_cast<DWORD>(monitor.bottom - monitor.top);
    }
    return true;
}

namespace {

// Carries the search into the callback and its result back out. The function pointer travels along
// because the callback is a free function that cannot see the object's members.
struct DeviceMonitorSearch {
    BOOL(WINAPI* getMonitorInfo)(HMONITOR, LPMONITORINFO);
    const char* deviceName;
    RECT rect;
    bool found;
};

BOOL CALLBACK matchDeviceMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& search = *reinterpret_cast<DeviceMonitorSearch*>(data);
    MONITORINFOEXA info{};
    // The size of the extended record is what makes the system fill in szDevice, which the
    // comparison needs.
    info.cbSize = sizeof info;
    if (!search.getMonitorInfo(monitor, reinterpret_cast<LPMONITORINFO>(&info)) ||
        std::strncmp(info.szDevice, search.deviceName, sizeof info.szDevice) != 0)
        return TRUE;
    search.rect = info.rcMonitor;
    search.found = true;
    // FALSE ends the enumeration at the first match.
    return FALSE;
}

}  // namespace

bool Win32UserLibrary::monitorRectOfDevice(const char* deviceName, RECT& rect) {
    // Both functions must have been found through hasFunction earlier; otherwise the fallback is
    // unavailable.
    if (enumDisplayMonitors_ == nullptr || getMonitorInfo_ == nullptr) return false;
    DeviceMonitorSearch search{getMonitorInfo_, deviceName, {}, false};
    // The return value is no guide here, since stopping early on a match also makes the call
    // return FALSE; found tells the outcome.
    enumDisplayMonitors_(nullptr, nullptr, matchDeviceMonitor, reinterpret_cast<LPARAM>(&search));
    if (search.found) rect = search.rect;
    return search.found;
}
