#include "platform/linux/x_connection.h"

#include <GL/glx.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool reportErrors = false;

// With the debug output on, each refused request is named, for the end-to-end
// tests: a window asked about after it was gone shows there.
int noteError(Display*, XErrorEvent* error) {
    if (reportErrors)
        std::fprintf(stderr, "X error %d on request %d.%d\n", error->error_code,
                     error->request_code, error->minor_code);
    return 0;
}

// Double-buffered true colour with a depth buffer, the back buffer and depth
// formats the device reports (X8R8G8B8, D24S8).
int visualAttributes[] = {GLX_RGBA,       GLX_DOUBLEBUFFER, GLX_RED_SIZE,     8,
                          GLX_GREEN_SIZE, 8,                GLX_BLUE_SIZE,    8,
                          GLX_DEPTH_SIZE, 24,               GLX_STENCIL_SIZE, 8,
                          None};

}  // namespace

XConnection::~XConnection() {
    if (!display_) return;
    if (colormap_) XFreeColormap(display_, colormap_);
    if (visual_) XFree(visual_);
    XCloseDisplay(display_);
}

bool XConnection::open() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        std::fprintf(stderr, "orbivane: cannot open the display \"%s\"\n", XDisplayName(nullptr));
        return false;
    }
    reportErrors = std::getenv("ORBIVANE_DEBUG_OUTPUT") != nullptr;
    XSetErrorHandler(noteError);
    const int screen = DefaultScreen(display_);
    root_ = RootWindow(display_, screen);
    visual_ = glXChooseVisual(display_, screen, visualAttributes);
    if (!visual_) {
        std::fprintf(stderr, "orbivane: the display has no double-buffered OpenGL visual\n");
        return false;
    }
    colormap_ = XCreateColormap(display_, root_, visual_->visual, AllocNone);
    return true;
}

int XConnection::screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }

int XConnection::screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }
