/*
 * Steps over the program name, finds the first slash or dash after it and lets the letter behind
 * that choose the run mode. A null line, or one without a switch, keeps the defaults: Settings and
 * no parent window.
 */
#include "host/command_line.h"

#include <cctype>

namespace {

// Skipped first so that a dash or slash in the program's own path is not read as a switch.
const char* skipProgramName(const char* p) {
    if (*p == '"') {
        ++p;
        while (*p != '\0' && *p != '"') ++p;
        if (*p == '"') ++p;
        return p;
    }
    while (*p != '\0' && *p != ' ') ++p;
    if (*p == ' ') ++p;
    return p;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The window handle after a/c/p: the first decimal number further on, or null.
WindowHandle readWindowNumber(const char* p) {
    while (*p != '\0' && !isDigit(*p)) ++p;
    WindowHandle value = 0;
    for (; isDigit(*p); ++p) value = value * 10 + static_cast<WindowHandle>(*p - '0');
    return value;
}

}  // namespace

CommandLineChoice parseCommandLine(const char* line) {
    CommandLineChoice choice;
    if (line == nullptr) return choice;
    const char* p = skipProgramName(line);
    while (*p != '\0' && *p != '/' && *p != '-') ++p;
    if (*p == '\0') return choice;

    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
    switch (letter) {
        case 'a': choice.mode = RunMode::SetPassword; break;
        case 'c': choice.mode = RunMode::Settings; break;
        case 'p': choice.mode = RunMode::Preview; break;
        case 't': choice.mode = RunMode::Windowed; return choice;
        default: choice.mode = RunMode::Saver; return choice;
    }
    // Only a, c and p get here, so p + 2 is still inside the string; "/c:1234" gives 1234.
    choice.parentWindow = readWindowNumber(p + 2);
    return choice;
}
