#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

// The portable headers first: Xlib's macros (None, Bool, Status) would rename their words.
#include "scene/flight_saver.h"
#include "display/multi_monitor.h"
#include "settings/option_store.h"
#include "host/frame_timer.h"
#include "host/hack_command_line.h"
#include "host/hack_launch.h"
#include "host/pinned_clock.h"
#include "platform/linux/embedded_resource_library.h"
#include "platform/linux/freetype_glyph_rasterizer.h"
#include "platform/linux/gstreamer_media.h"
#include "platform/linux/heap_policy.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_dialog_system.h"
#include "platform/linux/linux_system_services.h"
#include "platform/linux/option_defaults.h"
#include "platform/linux/termination_signals.h"
#include "platform/linux/x_connection.h"
#include "platform/linux/x_user_library.h"
#include "platform/linux/x_window_system.h"

// The XScreenSaver hack: the window it was given (or the root, or one of its
// own) chooses the host's run mode, and the portable host and flight run as on
// Windows. The hack shape (init, reshape, draw, free on one window's state) is
// the host's: prepare makes the window and the device, the frame loop draws
// and follows the window's size, the destroy message frees it all.
namespace {

struct Launch {
    hack::Target target = hack::Target::ownWindow;
    WindowHandle window = 0;
    char commandLine[hack::commandLineCapacity] = {};
};

// The usage, the version or a refusal; -1 when the flight is to run.
int answerCommandLine(const hack::CommandLine& line) {
    switch (line.request) {
        case hack::Request::usage: hack::writeUsage(stdout); return 0;
        case hack::Request::version: hack::writeVersion(stdout, ORBIVANE_VERSION); return 0;
        case hack::Request::refuse:
            std::fprintf(stderr, "orbivane: unknown option \"%s\"\n", line.refused);
            hack::writeUsage(stderr);
            return 1;
        case hack::Request::run: break;
    }
    return -1;
}

hack::Geometry readGeometry(const char* text) {
    hack::Geometry geometry;
    if (!text) return geometry;
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    const int given = XParseGeometry(text, &x, &y, &width, &height);
    geometry.hasSize = (given & WidthValue) && (given & HeightValue);
    geometry.hasX = given & XValue;
    geometry.hasY = given & YValue;
    geometry.xFromRight = given & XNegative;
    geometry.yFromBottom = given & YNegative;
    geometry.x = x;
    geometry.y = y;
    geometry.width = static_cast<std::int32_t>(std::min(width, 32767u));
    geometry.height = static_cast<std::int32_t>(std::min(height, 32767u));
    return geometry;
}

// False, with a line on stderr, when the window to draw on cannot be used.
bool chooseLaunch(const hack::WindowChoice& choice, XConnection& connection, Launch& launch) {
    if (choice.badArgument)
        std::fprintf(stderr, "orbivane: \"%s\" is not a window id; it is left out\n",
                     choice.badArgument);
    launch.target = choice.target;
    launch.window = choice.target == hack::Target::rootWindow ? connection.root() : choice.window;
    std::int32_t width = 0, height = 0;
    if (launch.target != hack::Target::ownWindow) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(connection.display(), launch.window, &attributes)) {
            std::fprintf(stderr, "orbivane: there is no window 0x%lx to draw on\n",
                         static_cast<unsigned long>(launch.window));
            return false;
        }
        width = attributes.width;
        height = attributes.height;
    }
    hack::commandLineFor(hack::runModeFor(launch.target, width, height), launch.window,
                         launch.commandLine);
    return true;
}

}  // namespace

// Exit code 0 once the saver has run, whatever it showed; 1 when it could not start.
int main(int argc, char** argv) {
    // First: the daemon may end a hack that has not yet reached its display.
    static TerminationSignals signals;
    if (!signals.install()) return 1;
    keepLargeBlocksOutOfTheHeap();
    const hack::CommandLine line = hack::readCommandLine(argc, argv);
    if (const int answered = answerCommandLine(line); answered >= 0) return answered;
    const hack::WindowChoice choice =
        hack::chooseWindow(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    static XConnection connection;
    if (!connection.open(line.display, choice.target == hack::Target::rootWindow)) return 1;
    static Launch launch;
    if (!chooseLaunch(choice, connection, launch)) return 1;

    static const std::optional<double> pinnedMoment =
        pinnedMomentFromText(std::getenv("ORBIVANE_PINNED_TIME"));
    static LinuxClock systemClock;
    static PinnedClock pinnedClock(pinnedMoment.value_or(0.0));
    Clock& clock = pinnedMoment ? static_cast<Clock&>(pinnedClock) : systemClock;
    static FrameTimer timer(clock);
    static XWindowSystem windows(connection, systemClock, launch.target, launch.window,
                                 signals.readEnd());
    windows.setOwnGeometry(readGeometry(line.geometry));
    static LinuxSystemServices system(launch.commandLine, connection, windows);
    static XUserLibrary userLibrary(connection);
    static MultiMonitor monitors(userLibrary);
    static EmbeddedResourceLibrary resources(embeddedResources());
    static OptionStore store(optionDefaults::soundtrack);
    store.parse(argc, argv, stderr);
    static LinuxDialogSystem dialogs;
    static GStreamerMediaSystem media;
    static FreeTypeGlyphRasterizer glyphs;

    static FlightSaver saver(HostServices{system, windows, timer, monitors, store, dialogs}, clock,
                             resources, media, glyphs);
    if (pinnedMoment) saver.pinClock(pinnedClock);
    // One hack runs in a settings pane and on a 4K screen alike.
    saver.sizeTexts(TextSizing::fitsScreen);
    // Ended while starting: nothing has been shown or played yet.
    if (signals.arrived()) return 0;
    saver.prepare(0);
    saver.execute();
    return 0;
}
