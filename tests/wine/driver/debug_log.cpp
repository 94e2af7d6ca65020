/*
 * Reads the debug log and turns its lines into checks and waits. Each query opens the file and
 * reads it whole again, so text written meanwhile by other processes is seen, and no position is
 * kept between calls. The waits repeat such a query through pollUntil, and the checks on device
 * and Present lines build on both.
 */
#include "debug_log.h"

#include "message_pump.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr DWORD deviceLineMilliseconds = 30000;

}  // namespace

std::vector<std::string> debugLogLinesWith(const char* text) {
    std::vector<std::string> lines;
    const char* path = std::getenv("ORBIVANE_DEBUG_LOG");
    FILE* log = path ? std::fopen(path, "rb") : nullptr;
    if (!log) return lines;
    std::string content;
    char chunk[1 << 16];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, log)) > 0;)
        content.append(chunk, read);
    std::fclose(log);
    // Each hit is widened to its whole line by looking for the newline on either side. In
    // "ab\nxx\n" the text "x" is found at 3, between the newlines at 2 and 5, which gives "xx". A
    // last line without a newline runs to the end of the content.
    for (std::size_t found = content.find(text); found != std::string::npos;
         found = content.find(text, found + 1)) {
        const std::size_t start = content.rfind('\n', found);
        const std::size_t end = content.find('\n', found);
        const std::size_t first = start == std::string::npos ? 0 : start + 1;
        lines.push_back(content.substr(first, end == std::string::npos ? end : end - first));
        if (end == std::string::npos) break;
        // Going on behind the line's end counts a line once, however often it holds the text.
        found = end;
    }
    return lines;
}

bool waitForDebugLogLines(const char* text, std::size_t count, DWORD timeoutMilliseconds) {
    return pollUntil([&] { return debugLogLinesWith(text).size() >= count; }, timeoutMilliseconds);
}

bool expectDeviceLine(Report& report, const char* expected) {
    // The result is not used, since the search below decides; after a timeout it usually finds
    // nothing and the check fails.
    waitForDebugLogLines(expected, 1, deviceLineMilliseconds);
    std::string found;
    for (const std::string& line : debugLogLinesWith(deviceLineMark))
        if (line.find(expected) != std::string::npos) found = line;
    return report.expect(!found.empty(), "a device line with \"%s\" (%s)", expected,
                         found.empty() ? "none" : found.c_str());
}

void expectPresents(Report& report) {
    const bool presented = waitForDebugLogLines(presentTraceMark, 2, deviceLineMilliseconds);
    report.expect(presented, "Direct3D presents frames (%u Present calls traced)",
                  static_cast<unsigned>(debugLogLinesWith(presentTraceMark).size()));
}

bool presentsWhileWaiting(DWORD milliseconds) {
    // The log keeps earlier Present calls, so only a higher count than before the wait shows new
    // frames.
    const std::size_t before = debugLogLinesWith(presentTraceMark).size();
    pumpMessagesFor(milliseconds);
    return debugLogLinesWith(presentTraceMark).size() > before;
}
