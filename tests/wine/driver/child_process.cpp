/*
 * Launches and ends one child process, and builds the command lines to launch it with. A
 * successful start fills info_, whose process handle the polling, waiting, killing and exit code
 * calls work on; a null handle means nothing was started. The handles stay open after the process
 * ends, so its exit code can still be read, until the destructor ends what still runs and closes
 * them.
 */
#include "child_process.h"

#include "message_pump.h"

#include <vector>

namespace {

constexpr DWORD terminationWaitMilliseconds = 5000;
constexpr int startAttempts = 3;

std::string ownPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path too long for the buffer is cut and returns MAX_PATH, so that length counts as failure
    // too.
    return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
}

// The quotes keep a path with spaces in one piece, as start() passes no separate program name.
std::string quotedWithArguments(const std::string& program, const std::string& arguments) {
    std::string line = "\"" + program + "\"";
    if (!arguments.empty()) {
        line += " " + arguments;
    }
    return line;
}

}  // namespace

ChildProcess::~ChildProcess() {
    if (!info_.hProcess) {
        return;
    }
    kill();
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

bool ChildProcess::start(const std::string& commandLine) {
    // Refused even after the process has exited: a second start would overwrite handles still to
    // be closed.
    if (info_.hProcess) {
        return false;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Wine has twice refused a start with ERROR_INTERNAL_ERROR (1359) on a busy machine,
    // each a start that ran when its test was run again: that error alone gets a few tries.
    for (int attempt = 0; attempt < startAttempts; ++attempt) {
        // CreateProcess may write into the command line, so each try gets a private copy.
        std::vector<char> writable(commandLine.begin(), commandLine.end());
        writable.push_back('\0');
        if (CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &info_)) {
            return true;
        }
        info_ = PROCESS_INFORMATION{};
        if (GetLastError() != ERROR_INTERNAL_ERROR) return false;
    }
    return false;
}

bool ChildProcess::running() const {
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::waitForExit(DWORD timeoutMilliseconds) {
    return info_.hProcess && waitPumping(info_.hProcess, timeoutMilliseconds);
}

void ChildProcess::kill() {
    if (running()) {
        TerminateProcess(info_.hProcess, 1);
        // TerminateProcess returns before the process is gone, hence the bounded wait.
        WaitForSingleObject(info_.hProcess, terminationWaitMilliseconds);
    }
}

DWORD ChildProcess::exitCode() const {
    // Also the answer when nothing was started.
    DWORD code = STILL_ACTIVE;
    if (info_.hProcess) {
        GetExitCodeProcess(info_.hProcess, &code);
    }
    return code;
}

DWORD ChildProcess::id() const {
    return info_.dwProcessId;
}

std::string driverDirectory() {
    const std::string path = ownPath();
    const std::string::size_type slash = path.find_last_of("\\/");
    // Keeps the separator: "C:\t\driver.exe" gives "C:\t\", ready for a file name.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string saverCommandLine(const std::string& arguments) {
    return quotedWithArguments(driverDirectory() + "orbivane.scr", arguments);
}

std::string driverCommandLine(const std::string& arguments) {
    return quotedWithArguments(ownPath(), arguments);
}
