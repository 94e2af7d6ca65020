/*
 * Turns checks into tagged lines on stdout and counts the failed ones. The exit code and the
 * verdict line both come from that one count, so notes never change the result.
 */
#include "report.h"

#include <cstdarg>
#include <cstdio>

namespace {

void printLine(const char* tag, const char* format, va_list arguments) {
    char text[512];
    // Text longer than 511 characters is cut off, still zero-terminated.
    vsnprintf(text, sizeof text, format, arguments);
    printf("%s: %s\n", tag, text);
    // Wine's console may buffer; a line must be visible even if the test is killed.
    fflush(stdout);
}

}  // namespace

bool Report::expect(bool ok, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    printLine(ok ? "PASS" : "FAIL", format, arguments);
    va_end(arguments);
    if (!ok) {
        ++failures_;
    }
    // Returning ok lets a caller report a check and branch on it in one expression.
    return ok;
}

void Report::note(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    printLine("INFO", format, arguments);
    va_end(arguments);
}

int Report::exitCode() const {
    return failures_ == 0 ? 0 : 1;
}

void Report::printVerdict() const {
    printf("verdict: %d failed checks\n", failures_);
    fflush(stdout);
}
