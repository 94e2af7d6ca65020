/*
 * Answers geometry questions from the X connection: a window's rectangle in root coordinates, and
 * the whole screen as both work area and display mode. The device name is ignored, and settings
 * other than width and height keep their defaults.
 */
#include "platform/linux/x_user_library.h"

bool XUserLibrary::windowRect(WindowHandle window, Rect& rect) {
    Display* display = connection_.display();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, so the window's own origin is
    // translated to the root instead.
    XTranslateCoordinates(display, window, connection_.root(), 0, 0, &x, &y, &child);
    rect = Rect{x, y, x + attributes.width, y + attributes.height};
    return true;
}

bool XUserLibrary::workArea(Rect& area) {
    area = Rect{0, 0, screenWidth(), screenHeight()};
    return true;
}

bool XUserLibrary::currentDisplaySettings(const char*, DisplaySettings& settings) {
    settings = DisplaySettings{};
    settings.pelsWidth = static_cast<std::uint32_t>(screenWidth());
    settings.pelsHeight = static_cast<std::uint32_t>(screenHeight());
    return true;
}
