#pragma once
#include "display/user_library.h"
#include "platform/linux/x_connection.h"

// The monitor queries over the X screen. The multi-monitor calls are not
// offered, so the desktop is one monitor covering the screen: XScreenSaver
// starts one hack per screen itself.
class XUserLibrary : public UserLibrary {
public:
    explicit XUserLibrary(XConnection& connection) : connection_(connection) {}

    bool moduleLoaded() override { return false; }
    bool hasFunction(const char*) override { return false; }
    MonitorHandle monitorFromRect(const Rect&, std::uint32_t) override { return 0; }
    MonitorHandle monitorFromWindow(WindowHandle, std::uint32_t) override { return 0; }
    bool getMonitorInfo(MonitorHandle, MonitorInfo*) override { return false; }
    bool enumDisplayDevices(const char*, std::uint32_t, DisplayDevice*, std::uint32_t) override {
        return false;
    }

    std::int32_t screenWidth() override { return connection_.screenWidth(); }
    std::int32_t screenHeight() override { return connection_.screenHeight(); }
    bool windowRect(WindowHandle window, Rect& rect) override;
    bool workArea(Rect& area) override;
    bool currentDisplaySettings(const char* deviceName, DisplaySettings& settings) override;

private:
    XConnection& connection_;
};
