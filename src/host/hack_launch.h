#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"
#include "host/run_mode.h"
#include "host/window_system.h"

// How the program runs as an XScreenSaver hack: which window it draws on, and
// which of the host's run modes that is. The daemon, not the hack, ends it on
// input, so only modes that ignore input are used:
//   - a window as small as a settings preview runs as the preview (no names,
//     frame rate or panel; the two-line title), inside that window;
//   - any other given window, or the root, runs in the windowed mode's rules,
//     its one window placed inside the given one and following its size;
//   - without a window to draw on, the windowed mode in a window of its own.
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

// Windows smaller than this in either direction are previews.
constexpr std::int32_t previewMaxWidth = 480;
constexpr std::int32_t previewMaxHeight = 360;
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
};
Placement placeWindow(const WindowRequest& request, Target target, WindowHandle targetWindow,
                      const Rect& targetClient);

}  // namespace hack
