/*
 * Finds password functions at run time and calls them through pointers. Checking a password goes
 * in order: load the library, find the check, verify, unload. Changing one uses a second library
 * with its own load and unload, independent of the first.
 */
#include "platform/win32/win32_password_services.h"

namespace {
// A null module gives a null entry, so a lookup before loading or after a failed load fails
// quietly. Function must match the export's real signature, as the casts check nothing.
template <typename Function>
Function entryOf(HMODULE module, const char* name) {
    const FARPROC entry = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(entry));
}
}  // namespace

Win32PasswordServices::~Win32PasswordServices() {
    unloadPasswordLibrary();
    unloadChangeLibrary();
}

bool Win32PasswordServices::loadPasswordLibrary() {
    if (!passwordLibrary_) passwordLibrary_ = LoadLibraryA("PASSWORD.CPL");
    return passwordLibrary_ != nullptr;
}

bool Win32PasswordServices::findPasswordCheck() {
    verify_ = entryOf<VerifyFunction>(passwordLibrary_, "VerifyScreenSavePwd");
    return verify_ != nullptr;
}

bool Win32PasswordServices::verifyPassword(WindowHandle window) {
    // Without a found entry the answer is false, the same as for a rejected password.
    return verify_ && verify_(reinterpret_cast<HWND>(window)) != FALSE;
}

void Win32PasswordServices::unloadPasswordLibrary() {
    // The pointer leads into the library, so it is dropped before the code it points to can be
    // unmapped.
    verify_ = nullptr;
    if (passwordLibrary_) FreeLibrary(passwordLibrary_);
    passwordLibrary_ = nullptr;
}

bool Win32PasswordServices::loadChangeLibrary() {
    if (!changeLibrary_) changeLibrary_ = LoadLibraryA("MPR.DLL");
    return changeLibrary_ != nullptr;
}

bool Win32PasswordServices::changePassword(WindowHandle owner) {
    const auto change = entryOf<ChangeFunction>(changeLibrary_, "PwdChangePasswordA");
    if (!change) return false;
    // The call's own result is dropped: true says that the entry was found and called.
    change("SCRSAVE", reinterpret_cast<HWND>(owner), 0, 0);
    return true;
}

void Win32PasswordServices::unloadChangeLibrary() {
    if (changeLibrary_) FreeLibrary(changeLibrary_);
    changeLibrary_ = nullptr;
}
