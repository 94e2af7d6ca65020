// A stand-in for the system's "MPR.DLL": logs the password-change call.
#include "password_log.h"

extern "C" __declspec(dllexport) DWORD WINAPI PwdChangePasswordA(LPCSTR provider, HWND owner,
                                                                 DWORD first, DWORD second) {
    char line[160];
    wsprintfA(line, "PwdChangePasswordA %s %lu %lu %lu", provider ? provider : "(null)",
              static_cast<DWORD>(reinterpret_cast<UINT_PTR>(owner)), first, second);
    appendPasswordLog(line);
    return 0;
}
