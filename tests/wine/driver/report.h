#pragma once

// PASS/FAIL lines on stdout; the process exit code says whether any check failed.
class Report {
public:
    bool expect(bool ok, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void note(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int exitCode() const;
    // The last line, "verdict: <n> failed checks", written before the driver
    // exits: Wine may kill a process whose exit is slow, which loses its code.
    void printVerdict() const;

private:
    int failures_ = 0;
};
