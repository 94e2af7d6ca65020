/*
 * Connects to the X display and derives from it what creating a window needs: the root, a GLX
 * visual and a colormap for that visual. open() must succeed before the size getters are called,
 * because they pass the display to Xlib as it is.
 */
#include "platform/linux/x_connection.h"

#include <GL/glx.h>

#include <cstdio>

namespace {

// Outside the class because Xlib's error handler is process-wide and gets no object.
unsigned long errorsSeen = 0;

int countError(Display*, XErrorEvent*) {
    ++errorsSeen;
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
    // open() can stop after connecting but before it has a visual, so each handle is tested by
    // itself. The connection closes last because freeing the colormap still needs it.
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
    XSetErrorHandler(countError);
    const int screen = DefaultScreen(display_);
    root_ = RootWindow(display_, screen);
    visual_ = glXChooseVisual(display_, screen, visualAttributes);
    if (!visual_) {
        std::fprintf(stderr, "orbivane: the display has no double-buffered OpenGL visual\n");
        return false;
    }
    // A window whose visual differs from its parent's needs a colormap of that same visual, or the
    // server refuses to create it.
    colormap_ = XCreateColormap(display_, root_, visual_->visual, AllocNone);
    return true;
}

int XConnection::screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }

int XConnection::screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

unsigned long XConnection::errorCount() { return errorsSeen; }
