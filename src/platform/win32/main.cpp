/*
 * Starts the program: it builds the platform services, hands them to one FlightSaver, and runs
 * prepare and then execute. A moment parsed from the environment variable replaces the system
 * clock with a pinned one, for the frame timer and the saver alike. The services are statics built
 * before the saver, so they are destroyed after it.
 */
#include <windows.h>

#include "display/multi_monitor.h"
#include "host/frame_timer.h"
#include "host/pinned_clock.h"
#include "platform/win32/directshow_media.h"
#include "platform/win32/gdi_glyph_rasterizer.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/user_library_win32.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dialog_system.h"
#include "platform/win32/win32_resource_library.h"
#include "platform/win32/win32_system_services.h"
#include "platform/win32/win32_window_system.h"
#include "scene/flight_saver.h"

namespace {
// The text of ORBIVANE_PINNED_TIME, or an empty text when it is unset or too long.
const char* pinnedTimeText() {
    static char text[32];
    const DWORD length = GetEnvironmentVariableA("ORBIVANE_PINNED_TIME", text, sizeof text);
    // For a value that doesn't fit, the call returns the size needed, terminator included: 31
    // characters return 31 and are kept, 32 return 33 and are dropped.
    if (length == 0 || length >= sizeof text) text[0] = 0;
    return text;
}
}  // namespace

// The process always exits with 0: failures are shown to the user instead.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    static const std::optional<double> pinnedMoment = pinnedMomentFromText(pinnedTimeText());
    static Win32Clock systemClock;
    // Built in either case; the 0.0 matters to nobody when no moment is pinned, because the system
    // clock is chosen below.
    static PinnedClock pinnedClock(pinnedMoment.value_or(0.0));
    Clock& clock = pinnedMoment ? static_cast<Clock&>(pinnedClock) : systemClock;
    static FrameTimer timer(clock);
    static Win32SystemServices system(instance);
    static Win32WindowSystem windows(instance);
    static Win32UserLibrary userLibrary;
    static MultiMonitor monitors(userLibrary);
    static Win32ResourceLibrary resources(instance);
    static RegistryStore store;
    static Win32DialogSystem dialogs(instance);
    static DirectShowMediaSystem media;
    static GdiGlyphRasterizer glyphs;

    static FlightSaver saver(HostServices{system, windows, timer, monitors, store, dialogs}, clock,
                             resources, media, glyphs);
    if (pinnedMoment) saver.pinClock(pinnedClock);
    saver.prepare(reinterpret_cast<ModuleHandle>(instance));
    saver.execute();
    return 0;
}
