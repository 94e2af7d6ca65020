/*
 * Turns the arguments and the daemon's window id into a drawing target, the target and its size
 * into a run mode, and the mode into a command line for the host. The same target then decides
 * where a window the host asks for is put. No function keeps state between calls, so each works
 * only from what it is handed.
 */
#include "host/hack_launch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/command_options.h"
#include "host/window_messages.h"

namespace hack {
namespace {

bool isOption(const char* argument, const char* name) {
    const char* given = commandOptionName(argument);
    return given != nullptr && std::strcmp(given, name) == 0;
}

// The whole text must be one nonzero number: "0x1a" gives 26, "12ab" fails at the a. A leading
// minus is turned away first because strtoull would wrap it to a huge value. On failure the
// caller's window is left untouched.
bool readWindowId(const char* text, WindowHandle& window) {
    if (text == nullptr || *text == '\0' || *text == '-') return false;
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // spoil the test below.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (errno != 0 || *end != '\0' || value == 0) return false;
    window = static_cast<WindowHandle>(value);
    return true;
}

}  // namespace

WindowChoice chooseWindow(int argc, const char* const* argv, const char* xscreensaverWindow) {
    WindowChoice choice;
    WindowHandle daemonWindow = 0;
    // Read before the scan because -root needs it as well as the fallback after the loop.
    const bool hasDaemonWindow = xscreensaverWindow != nullptr &&
                                 readWindowId(xscreensaverWindow, daemonWindow);
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (isOption(argument, "window")) {
            choice.target = Target::ownWindow;
            choice.window = 0;
            chosen = true;
        } else if (isOption(argument, "root")) {
            choice.target = hasDaemonWindow ? Target::givenWindow : Target::rootWindow;
            choice.window = hasDaemonWindow ? daemonWindow : 0;
            chosen = true;
        } else if (isOption(argument, "window-id")) {
            // The next argument is consumed even when it is an option itself: in "-window-id
            // -root", "-root" is reported as the bad id and does not choose the root.
            const char* value = i + 1 < argc ? argv[++i] : nullptr;
            WindowHandle window = 0;
            if (!readWindowId(value, window)) {
                // chosen is not set here, so with no other window option the daemon's window can
                // still be used.
                choice.badArgument = value ? value : argument;
                continue;
            }
            choice.target = Target::givenWindow;
            choice.window = window;
            chosen = true;
        }
    }
    if (!chosen && hasDaemonWindow) {
        choice.target = Target::givenWindow;
        choice.window = daemonWindow;
    }
    if (!chosen && xscreensaverWindow != nullptr && !hasDaemonWindow && !choice.badArgument)
        choice.badArgument = xscreensaverWindow;
    return choice;
}

// One short side is enough: 1920 x 200 is a preview, 320 x 240 is not.
bool isPreviewSize(std::int32_t width, std::int32_t height) {
    return width < previewMaxWidth || height < previewMaxHeight;
}

RunMode runModeFor(Target target, std::int32_t width, std::int32_t height) {
    if (target != Target::ownWindow && isPreviewSize(width, height)) return RunMode::Preview;
    return RunMode::Windowed;
}

// The longest preview line is 12 characters, 20 digits and the terminator, 33 in all, which fits
// the 48 of the buffer.
void commandLineFor(RunMode mode, WindowHandle window, char (&line)[commandLineCapacity]) {
    if (mode == RunMode::Preview)
        std::snprintf(line, sizeof line, "orbivane /p %llu",
                      static_cast<unsigned long long>(window));
    else
        std::snprintf(line, sizeof line, "orbivane /t");
}

Placement placeWindow(const WindowRequest& request, Target target, WindowHandle targetWindow,
                      const Rect& targetClient, const Rect* ownGeometry) {
    Placement placement;
    // Child windows are tested first so that they stay in the parent they name, whatever the
    // target; otherwise they would be laid over the whole target.
    if (request.style & windowStyle::child) {
        placement.parent = request.parentOrOwner;
        placement.rect = request.rect;
        placement.followsParent = true;
    } else if (target == Target::rootWindow) {
        // A window over the root would hide the desktop's own windows.
        placement.parent = targetWindow;
        placement.rect = Rect{0, 0, targetClient.width(), targetClient.height()};
        placement.isTarget = true;
    } else if (target == Target::givenWindow) {
        placement.parent = targetWindow;
        // Only the target's size is used, since the rect is in its own client coordinates.
        placement.rect = Rect{0, 0, targetClient.width(), targetClient.height()};
        placement.followsParent = true;
    } else {
        placement.rect = ownGeometry ? *ownGeometry : request.rect;
    }
    return placement;
}

Rect geometryRect(const Geometry& geometry, const Rect& requested, std::int32_t screenWidth,
                  std::int32_t screenHeight) {
    // X sizes are 16-bit.
    constexpr std::int32_t largest = 32767;
    // Size comes before position because offsets from the right or bottom depend on the final
    // size. Only a size from the geometry is clamped; the requested one passes as it is.
    const std::int32_t width =
        geometry.hasSize ? std::clamp(geometry.width, 1, largest) : requested.width();
    const std::int32_t height =
        geometry.hasSize ? std::clamp(geometry.height, 1, largest) : requested.height();
    std::int32_t left = requested.left, top = requested.top;
    // An offset from the right is zero or negative, hence added: x of -10 with width 640 on a 1920
    // screen gives 1920 - 640 - 10 = 1270.
    if (geometry.hasX) left = geometry.xFromRight ? screenWidth - width + geometry.x : geometry.x;
    if (geometry.hasY)
        top = geometry.yFromBottom ? screenHeight - height + geometry.y : geometry.y;
    return Rect{left, top, left + width, top + height};
}

bool closesOwnWindow(char typed) { return typed == 'q' || typed == 'Q' || typed == '\x1b'; }

}  // namespace hack
