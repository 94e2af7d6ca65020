// A stand-in for the system's "PASSWORD.CPL": accepts the password when the
// answer file starts with '1', and logs every call with its window.
#include "password_log.h"

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND window) {
    char line[64];
    wsprintfA(line, "VerifyScreenSavePwd %lu", static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window)));
    appendPasswordLog(line);

    char answer = '0';
    HANDLE file = CreateFileA(passwordAnswerFile, GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD read = 0;
        ReadFile(file, &answer, 1, &read, nullptr);
        CloseHandle(file);
    }
    return answer == '1';
}
