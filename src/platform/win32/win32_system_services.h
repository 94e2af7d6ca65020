/*
 * Gives the host one object for system calls and, through it, the password functions. The module
 * handle it is built with is used to load strings.
 */
#pragma once
#include <windows.h>

#include "host/system_services.h"
#include "platform/win32/win32_password_services.h"

/* The class holds no state that changes except inside password_. */
class Win32SystemServices : public SystemServices {
public:
    explicit Win32SystemServices(HINSTANCE instance) : instance_(instance) {}

    void setIdlePriority() override;
    const char* commandLine() override;
    void initCommonControls() override;
    std::uint32_t platformId() override;
    void setScreenSaverRunning(bool running) override;
    void sleep(std::uint32_t milliseconds) override;
    int loadString(std::uint32_t id, char* buffer, int capacity) override;
    void showErrorMessage(WindowHandle owner, const char* text, const char* caption) override;
    void debugOutput(const char* line) override;
    /* Returns the same object on each call, so libraries loaded through it stay loaded between
       calls. */
    PasswordServices& password() override { return password_; }
    std::unique_ptr<gfx::Direct3D> createDirect3D() override;

private:
    HINSTANCE instance_;
    /* Its destructor unloads whatever password libraries are still loaded when this object goes. */
    Win32PasswordServices password_;
};
