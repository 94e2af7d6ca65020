#include <cstdio>
#include <cstdlib>
#include <optional>

// The portable headers first: Xlib's macros (None, Bool, Status) would rename their words.
#include "scene/flight_saver.h"
#include "display/multi_monitor.h"
#include "settings/option_store.h"
#include "host/frame_timer.h"
#include "host/hack_launch.h"
#include "host/pinned_clock.h"
#include "platform/linux/embedded_resource_library.h"
#include "platform/linux/freetype_glyph_rasterizer.h"
#include "platform/linux/gstreamer_media.h"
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

// False, with a line on stderr, when the window to draw on cannot be used.
bool chooseLaunch(int argc, const char* const* argv, XConnection& connection, Launch& launch) {
    const hack::WindowChoice choice =
        hack::chooseWindow(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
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
    static XConnection connection;
    static TerminationSignals signals;
    if (!connection.open() || !signals.install()) return 1;
    static Launch launch;
    if (!chooseLaunch(argc, argv, connection, launch)) return 1;

    static const std::optional<double> pinnedMoment =
        pinnedMomentFromText(std::getenv("ORBIVANE_PINNED_TIME"));
    static LinuxClock systemClock;
    static PinnedClock pinnedClock(pinnedMoment.value_or(0.0));
    Clock& clock = pinnedMoment ? static_cast<Clock&>(pinnedClock) : systemClock;
    static FrameTimer timer(clock);
    static XWindowSystem windows(connection, systemClock, launch.target, launch.window,
                                 signals.readEnd());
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
    saver.prepare(0);
    saver.execute();
    return 0;
}
