#pragma once
#include <cstdint>
#include <cstdio>

// The hack's command line as a whole, as XScreenSaver's own hacks read theirs:
// every argument must be an option the hack knows (its window options,
// XScreenSaver's standard options, its settings options), or it is refused
// with the usage. Which window and which settings the options give is read
// elsewhere (hack::chooseWindow, OptionStore); this decides whether to run.
namespace hack {

enum class Request : std::uint8_t { run, usage, version, refuse };

struct CommandLine {
    Request request = Request::run;
    const char* refused = nullptr;   // the argument not understood
    const char* display = nullptr;   // -display's value; null: $DISPLAY
    const char* geometry = nullptr;  // -geometry's value, for a window of its own
};

// The first of --help (-h), --version or an unknown argument decides; without
// any, the request is to run. An option's value is taken whatever it looks
// like ("--red-val -1"); a value missing at the end is the reader's to report.
CommandLine readCommandLine(int argc, const char* const* argv);

// The options of the man page, one or two to a line.
void writeUsage(std::FILE* out);
void writeVersion(std::FILE* out, const char* version);

}  // namespace hack
