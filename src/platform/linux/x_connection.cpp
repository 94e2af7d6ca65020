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
// formats the device reports (X8R8G8B8, D24X8); the flight draws no stencil.
int visualAttributes[] = {GLX_RGBA,     GLX_DOUBLEBUFFER, GLX_RED_SIZE,   8, GLX_GREEN_SIZE, 8,
                          GLX_BLUE_SIZE, 8,               GLX_DEPTH_SIZE, 24, None};

// What the device needs of a visual it is given rather than chooses.
bool drawsFlight(Display* display, XVisualInfo* visual) {
    int value = 0;
    const auto has = [&](int attribute, int least) {
        return glXGetConfig(display, visual, attribute, &value) == 0 && value >= least;
    };
    return has(GLX_USE_GL, 1) && has(GLX_RGBA, 1) && has(GLX_DOUBLEBUFFER, 1) &&
           has(GLX_RED_SIZE, 8) && has(GLX_GREEN_SIZE, 8) && has(GLX_BLUE_SIZE, 8) &&
           has(GLX_DEPTH_SIZE, 16);
}

}  // namespace

XConnection::~XConnection() {
    // open() can stop after connecting but before it has a visual, so each handle is tested by
    // itself. The connection closes last because freeing the colormap still needs it.
    if (!display_) return;
    if (colormap_) XFreeColormap(display_, colormap_);
    if (visual_) XFree(visual_);
    XCloseDisplay(display_);
}

bool XConnection::open(const char* displayName, bool drawsOnRoot) {
    display_ = XOpenDisplay(displayName);
    if (!display_) {
        std::fprintf(stderr, "orbivane: cannot open the display \"%s\"\n",
                     XDisplayName(displayName));
        return false;
    }
    reportErrors = std::getenv("ORBIVANE_DEBUG_OUTPUT") != nullptr;
    XSetErrorHandler(noteError);
    const int screen = DefaultScreen(display_);
    root_ = RootWindow(display_, screen);
    if (drawsOnRoot) {
        if (!chooseRootVisual()) return false;
    } else {
        visual_ = glXChooseVisual(display_, screen, visualAttributes);
        if (!visual_) {
            std::fprintf(stderr, "orbivane: the display has no double-buffered OpenGL visual\n");
            return false;
        }
    }
    colormap_ = XCreateColormap(display_, root_, visual_->visual, AllocNone);
    return true;
}

// The root is drawn on as it is, so the context must take its visual.
bool XConnection::chooseRootVisual() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, root_, &attributes);
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    visual_ = XGetVisualInfo(display_, VisualIDMask, &wanted, &count);
    if (!visual_ || !drawsFlight(display_, visual_)) {
        std::fprintf(stderr,
                     "orbivane: the root window's visual 0x%lx has no double-buffered OpenGL; "
                     "try --window\n",
                     static_cast<unsigned long>(wanted.visualid));
        return false;
    }
    return true;
}

int XConnection::screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }

int XConnection::screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }
