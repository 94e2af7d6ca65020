#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The process's one X connection, the GLX visual every window of ours is made
// with (so a GL context can draw in it whatever visual the daemon's window has)
// and its colormap; drawing on the root itself, the root's own visual. X
// errors do not end the process: a window the daemon destroys under us must
// not take the shutdown with it.
class XConnection {
public:
    XConnection() = default;
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // Opens the display (null: $DISPLAY) and chooses the visual; false, with a
    // line on stderr, if not.
    bool open(const char* displayName, bool drawsOnRoot);

    Display* display() const { return display_; }
    Window root() const { return root_; }
    XVisualInfo* visual() const { return visual_; }
    Colormap colormap() const { return colormap_; }
    int screenWidth() const;
    int screenHeight() const;

private:
    bool chooseRootVisual();

    Display* display_ = nullptr;
    Window root_ = 0;
    XVisualInfo* visual_ = nullptr;
    Colormap colormap_ = 0;
};
