#pragma once
#include <windows.h>

#include "host/password_services.h"

// The password component through LoadLibraryA and GetProcAddress; nothing of
// it is linked, so systems without it start as usual.
class Win32PasswordServices : public PasswordServices {
public:
    ~Win32PasswordServices() override;

    bool loadPasswordLibrary() override;
    bool findPasswordCheck() override;
    bool verifyPassword(WindowHandle window) override;
    void unloadPasswordLibrary() override;

    bool loadChangeLibrary() override;
    bool changePassword(WindowHandle owner) override;
    void unloadChangeLibrary() override;

private:
    using VerifyFunction = BOOL(WINAPI*)(HWND);
    using ChangeFunction = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, DWORD);

    HMODULE passwordLibrary_ = nullptr;
    VerifyFunction verify_ = nullptr;
    HMODULE changeLibrary_ = nullptr;
};
