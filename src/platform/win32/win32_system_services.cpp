/*
 * Answers the saver's requests to the system by thin calls into Win32, turning failures into plain
 * values such as 0 or an empty string. The methods keep no state between calls; only loadString
 * reads a member, the module instance whose strings it loads.
 */
#include "platform/win32/win32_system_services.h"

#include <commctrl.h>

#include "platform/win32/direct3d8_binding.h"

static_assert(versionPlatform::legacyPasswordFamily == VER_PLATFORM_WIN32_WINDOWS &&
              versionPlatform::systemLocksTheScreen == VER_PLATFORM_WIN32_NT);

void Win32SystemServices::setIdlePriority() {
    // Applies to the calling thread alone, not to the whole process.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
}

const char* Win32SystemServices::commandLine() { return GetCommandLineA(); }

void Win32SystemServices::initCommonControls() { InitCommonControls(); }

std::uint32_t Win32SystemServices::platformId() {
    OSVERSIONINFOA version{};
    // GetVersionExA rejects a structure whose size is not filled in.
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // A failure gives 0, which equals neither of the platform constants asserted above.
    if (!GetVersionExA(&version)) return 0;
#pragma GCC diagnostic pop
    return version.dwPlatformId;
}

void Win32SystemServices::setScreenSaverRunning(bool running) {
    BOOL previous = FALSE;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running ? TRUE : FALSE, &previous, 0);
}

void Win32SystemServices::sleep(std::uint32_t milliseconds) { Sleep(milliseconds); }

int Win32SystemServices::loadString(std::uint32_t id, char* buffer, int capacity) {
    // The terminator below needs room for at least one character.
    if (capacity <= 0) return 0;
    const int length = LoadStringA(instance_, id, buffer, capacity);
    if (length <= 0) buffer[0] = '\0';
    return length;
}

void Win32SystemServices::showErrorMessage(WindowHandle owner, const char* text,
                                           const char* caption) {
    MessageBoxA(reinterpret_cast<HWND>(owner), text, caption, MB_ICONERROR | MB_OK);
}

void Win32SystemServices::debugOutput(const char* line) { OutputDebugStringA(line); }

std::unique_ptr<gfx::Direct3D> Win32SystemServices::createDirect3D() { return createDirect3D8(); }
