#pragma once
#include "host/absent_services.h"
#include "platform/linux/x_connection.h"

// The monitor queries over the X screen. The multi-monitor calls are not
// offered, so the desktop is one monitor covering the screen: XScreenSaver
// starts one hack per screen itself.
class XUserLibrary : public UserLibraryWithoutMonitorCalls {
public:
    explicit XUserLibrary(XConnection& connection) : connection_(connection) {}

    std::int32_t screenWidth() override { return connection_.screenWidth(); }
    std::int32_t screenHeight() override { return connection_.screenHeight(); }
    bool windowRect(WindowHandle window, Rect& rect) override;
    bool workArea(Rect& area) override;
    bool currentDisplaySettings(const char* deviceName, DisplaySettings& settings) override;

private:
    XConnection& connection_;
};
