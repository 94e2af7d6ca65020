#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"
#include "host/run_mode.h"
#include "host/window_system.h"

// How the program runs as an XScreenSaver hack: which window it draws on, and
// which of the host's run modes that is. The daemon, not the hack, ends it on
// input, so only modes that ignore input are used:
//   - a window as small as the Windows control panel's preview runs as the
//     preview (no names, frame rate or panel; the two-line title), inside it;
//   - any other given window, a settings dialog's preview pane among them,
//     runs in the windowed mode's rules with the user's settings, its one
//     window placed inside the given one and following its size;
//   - the root is drawn on itself, behind every other window;
//   - without a window to draw on, the windowed mode in a window of its own,
//     which q and Esc close.
namespace hack {

enum class Target : std::uint8_t { ownWindow, givenWindow, rootWindow };

struct WindowChoice {
    Target target = Target::ownWindow;
    WindowHandle window = 0;        // the given window; 0 for the root and our own
    const char* badArgument = nullptr;  // what could not be read, when anything
};

// Reads -window, -root and -window-id ID (decimal or 0x hex; one or two
// dashes), the last of them counting; without any, $XSCREENSAVER_WINDOW
// (null when unset) is the given window. -root draws on the daemon's window
// when there is one, as a virtual root. Other arguments are left to the
// settings. A bad or missing id is named in badArgument and leaves the
// choice as it was before it.
WindowChoice chooseWindow(int argc, const char* const* argv, const char* xscreensaverWindow);

// Windows smaller than this in either direction are previews: the Windows
// preview's 152 x 112, or twice that on a screen scaled to 200 %.
constexpr std::int32_t previewMaxWidth = 320;
constexpr std::int32_t previewMaxHeight = 240;
bool isPreviewSize(std::int32_t width, std::int32_t height);

// The run mode for the target, of the given client size.
RunMode runModeFor(Target target, std::int32_t width, std::int32_t height);

// The host's command line of that mode ("orbivane /p 1234", "orbivane /t").
constexpr int commandLineCapacity = 48;
void commandLineFor(RunMode mode, WindowHandle window, char (&line)[commandLineCapacity]);

// Where a window the host asks for goes.
struct Placement {
    WindowHandle parent = 0;  // 0: a top-level window of our own
    Rect rect;                // in the parent's client coordinates
    bool followsParent = false;  // keeps the parent's client size
    bool isTarget = false;    // no window is made: the target itself is drawn on
};
// ownGeometry: -geometry's place for a window of our own, when given.
Placement placeWindow(const WindowRequest& request, Target target, WindowHandle targetWindow,
                      const Rect& targetClient, const Rect* ownGeometry = nullptr);

// -geometry as XParseGeometry reads it: each part present or not, offsets
// from the right or bottom edge when negative.
struct Geometry {
    bool hasSize = false, hasX = false, hasY = false;
    bool xFromRight = false, yFromBottom = false;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};
// The rect of a window of our own on a screen of that size: the requested
// size and place, with what the geometry names put in their stead.
Rect geometryRect(const Geometry& geometry, const Rect& requested, std::int32_t screenWidth,
                  std::int32_t screenHeight);

// A key typed in a window of our own that closes it: q, Q or Esc.
bool closesOwnWindow(char typed);

}  // namespace hack
