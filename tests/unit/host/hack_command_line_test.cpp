/*
 * Checks how an argument list is sorted into run, usage, version or refuse. Arguments are read
 * from the left, values are skipped with their options, and the first argument that decides ends
 * the reading. The last test feeds the options named in the usage text back into the same reader,
 * so the help cannot name one that would be refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/hack_command_line.h"

namespace {

using hack::Request;

struct LineCase {
    std::vector<const char*> arguments;  // after the program name
    Request request;
    // The argument expected to be named in a refusal, null for the other requests.
    const char* refused;
};

const LineCase lineCases[] = {
    {{}, Request::run, nullptr},
    {{"--root"}, Request::run, nullptr},
    {{"-window-id", "0x400001", "--camera-settings", "2", "--mute"}, Request::run, nullptr},
    // XScreenSaver's standard options are taken.
    {{"-display", ":1", "-visual", "best", "-install", "-delay", "20000", "-geometry",
      "640x480+10+10"},
     Request::run, nullptr},
    // A value is the option's, whatever it looks like.
    {{"--red-val", "-1", "--audio-path", "--help"}, Request::run, nullptr},
    {{"--help"}, Request::usage, nullptr},
    {{"-h"}, Request::usage, nullptr},
    {{"-help"}, Request::usage, nullptr},
    {{"--version"}, Request::version, nullptr},
    // Misspelt or unknown: named, whatever follows.
    {{"---root"}, Request::refuse, "---root"},
    {{"--speed", "5"}, Request::refuse, "--speed"},
    {{"--root", "5"}, Request::refuse, "5"},
    {{"-"}, Request::refuse, "-"},
    {{"--"}, Request::refuse, "--"},
    {{"--speed-of-camera", "5", "--fast", "--help"}, Request::refuse, "--fast"},
    // The first that decides counts.
    {{"--help", "--fast"}, Request::usage, nullptr},
    {{"--version", "--help"}, Request::version, nullptr},
    // A value missing at the end is the settings' to report, not a refusal.
    {{"--names"}, Request::run, nullptr},
};

TEST(HackCommandLine, RunsOnlyWhenEveryArgumentIsKnown) {
    for (const LineCase& c : lineCases) {
        std::vector<const char*> argv{"orbivane"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The trace shows only the first argument, so cases that start alike look the same in a
        // failure.
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "nothing");
        const hack::CommandLine line =
            hack::readCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(line.request, c.request);
        if (c.refused)
            EXPECT_STREQ(line.refused, c.refused);
        else
            EXPECT_EQ(line.refused, nullptr);
    }
}

TEST(HackCommandLine, KeepsTheDisplayAndTheGeometry) {
    const char* argv[] = {"orbivane", "--geometry", "320x200-0-0", "-display", ":7.0"};
    const hack::CommandLine line = hack::readCommandLine(5, argv);
    EXPECT_STREQ(line.display, ":7.0");
    EXPECT_STREQ(line.geometry, "320x200-0-0");
}

std::string usageText() {
    char* text = nullptr;
    std::size_t size = 0;
    // The memory stream sets text and size when it is flushed or closed, so they are read only
    // after fclose. The buffer belongs to the caller and is freed once it has been copied.
    std::FILE* out = open_memstream(&text, &size);
    hack::writeUsage(out);
    std::fclose(out);
    std::string usage(text, size);
    std::free(text);
    return usage;
}

// Every option it names is one the reading takes.
TEST(HackCommandLine, TheUsageNamesOptionsItTakes) {
    const std::string usage = usageText();
    std::size_t named = 0;
    for (std::size_t at = usage.find(" --"); at != std::string::npos;
         at = usage.find(" --", at + 1)) {
        // The match starts at the blank, so the name begins at + 1 and runs to the next blank or
        // line end. If neither follows, substr stops at the end of the text.
        const std::size_t end = usage.find_first_of(" \n", at + 1);
        const std::string option = usage.substr(at + 1, end - at - 1);
        const char* argv[] = {"orbivane", option.c_str()};
        SCOPED_TRACE(option);
        // Options that take a value are passed without one here, which is not a refusal, so they
        // need no special case.
        EXPECT_NE(hack::readCommandLine(2, argv).request, Request::refuse);
        ++named;
    }
    // Guards against a loop that found nothing and so passed without a check.
    EXPECT_GT(named, 20u);
}

}  // namespace
