#include <windows.h>

#include "display/multi_monitor.h"
#include "host/frame_timer.h"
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

// The process always exits with 0: failures are shown to the user instead.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    static Win32Clock clock;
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
    saver.prepare(reinterpret_cast<ModuleHandle>(instance));
    saver.execute();
    return 0;
}
