#pragma once

#include <windows.h>

// Where the test doubles of the system's password component answer from and
// log to; the driver prepares the folder and reads the log.
inline constexpr char passwordTestFolder[] = "C:\\orbivane-password";
inline constexpr char passwordAnswerFile[] = "C:\\orbivane-password\\answer.txt";
inline constexpr char passwordLogFile[] = "C:\\orbivane-password\\calls.txt";

// Appends one line to the log; no C runtime, so the DLLs stay tiny.
inline void appendPasswordLog(const char* line) {
    HANDLE log = CreateFileA(passwordLogFile, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(log, line, lstrlenA(line), &written, nullptr);
    WriteFile(log, "\r\n", 2, &written, nullptr);
    CloseHandle(log);
}
