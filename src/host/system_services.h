#pragma once
#include <cstdint>
#include <memory>

#include "core/handles.h"
#include "gfx/device.h"
#include "host/password_services.h"

// The version query's platform identifiers the host tells apart.
namespace versionPlatform {
// The Windows 95/98/Me family, where the saver asks for the password itself.
constexpr std::uint32_t legacyPasswordFamily = 1;
// Any other system: the system, or a daemon, locks the screen (VER_PLATFORM_WIN32_NT).
constexpr std::uint32_t systemLocksTheScreen = 2;
}  // namespace versionPlatform

// Operating-system services the host needs beside windows and clocks.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual void setIdlePriority() = 0;
    virtual const char* commandLine() = 0;
    virtual void initCommonControls() = 0;
    // The platform identifier of the version query (versionPlatform).
    virtual std::uint32_t platformId() = 0;
    virtual void setScreenSaverRunning(bool running) = 0;
    virtual void sleep(std::uint32_t milliseconds) = 0;
    // Copies at most capacity - 1 characters and the terminator; returns the length.
    virtual int loadString(std::uint32_t id, char* buffer, int capacity) = 0;
    // A modal box with the error icon and an OK button.
    virtual void showErrorMessage(WindowHandle owner, const char* text, const char* caption) = 0;
    // One line for whoever watches the debugger output (OutputDebugString).
    virtual void debugOutput(const char* line) = 0;
    // The screen-saver password component of the Windows 95/98/Me family.
    virtual PasswordServices& password() = 0;
    // Null when the system has no Direct3D 8.
    virtual std::unique_ptr<gfx::Direct3D> createDirect3D() = 0;
};
