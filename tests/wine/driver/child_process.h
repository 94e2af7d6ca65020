#pragma once

#include <windows.h>

#include <string>

// One launched program. A process still running when this object goes away is
// ended, so a failed scenario never leaves a saver covering the display.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool start(const std::string& commandLine);
    bool running() const;
    // Keeps this thread's messages flowing while it waits; false on timeout.
    bool waitForExit(DWORD timeoutMilliseconds);
    // Ends it at once, as the task manager or a crash would.
    void kill();
    DWORD exitCode() const;
    DWORD id() const;

private:
    PROCESS_INFORMATION info_{};
};

// The directory of this driver, with its trailing separator. The saver under
// test lies next to it.
std::string driverDirectory();
std::string saverCommandLine(const std::string& arguments);
std::string driverCommandLine(const std::string& arguments);
