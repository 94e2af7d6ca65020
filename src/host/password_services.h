#pragma once
#include "core/handles.h"

// The screen-saver password component of the Windows 95/98/Me family, found at
// run time by name: "PASSWORD.CPL" with "VerifyScreenSavePwd" for the check,
// "MPR.DLL" with "PwdChangePasswordA" for the change. The saver itself stores
// and compares no password.
class PasswordServices {
public:
    virtual ~PasswordServices() = default;

    // Loads "PASSWORD.CPL"; false when it does not load.
    virtual bool loadPasswordLibrary() = 0;
    // Looks up "VerifyScreenSavePwd" in the loaded library; false when it is missing.
    virtual bool findPasswordCheck() = 0;
    // Runs the system's password dialog; true when the password was accepted.
    virtual bool verifyPassword(WindowHandle window) = 0;
    virtual void unloadPasswordLibrary() = 0;

    // Loads "MPR.DLL"; false when it does not load.
    virtual bool loadChangeLibrary() = 0;
    // Calls "PwdChangePasswordA"("SCRSAVE", owner, 0, 0); false when the entry is missing.
    virtual bool changePassword(WindowHandle owner) = 0;
    virtual void unloadChangeLibrary() = 0;
};
