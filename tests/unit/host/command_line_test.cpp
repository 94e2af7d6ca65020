#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "host/command_line.h"

namespace {

struct Case {
    const char* line;
    RunMode mode;
    WindowHandle parent;
};

const Case cases[] = {
    {"", RunMode::Settings, 0},
    {"orbivane.scr", RunMode::Settings, 0},
    {"orbivane.scr ", RunMode::Settings, 0},
    {"orbivane.scr /c:1234", RunMode::Settings, 1234},
    {"orbivane.scr /p 5678", RunMode::Preview, 5678},
    {"orbivane.scr -p5678", RunMode::Preview, 5678},
    {"orbivane.scr /s", RunMode::Saver, 0},
    {"orbivane.scr /S", RunMode::Saver, 0},
    {"orbivane.scr /x", RunMode::Saver, 0},
    {"orbivane.scr /a:99", RunMode::SetPassword, 99},
    {"orbivane.scr /A:99", RunMode::SetPassword, 99},
    {"orbivane.scr /t", RunMode::Windowed, 0},
    {"orbivane.scr /T", RunMode::Windowed, 0},
    {"orbivane.scr /P 77", RunMode::Preview, 77},
    {"orbivane.scr /C", RunMode::Settings, 0},
    // The quoted program name is skipped whole, slashes and dashes included.
    {"\"C:\\Program Files\\my-saver /x\\orbivane.scr\" /p 42", RunMode::Preview, 42},
    {"\"C:\\a-b\\orbivane.scr\"", RunMode::Settings, 0},
    {"\"C:\\unterminated /s", RunMode::Settings, 0},
    // Unquoted: up to the first blank; a switch character inside is not a switch.
    {"C:\\a-b/orbivane.scr /t", RunMode::Windowed, 0},
    {"C:\\saver/s", RunMode::Settings, 0},
    // The switch character at the end of the line.
    {"orbivane.scr /", RunMode::Saver, 0},
    {"orbivane.scr -", RunMode::Saver, 0},
    {"orbivane.scr /p", RunMode::Preview, 0},
    {"orbivane.scr /c", RunMode::Settings, 0},
    {"orbivane.scr /c: 4567", RunMode::Settings, 4567},
    {"orbivane.scr /p 12 /s", RunMode::Preview, 12},
    {"orbivane.scr /t /s", RunMode::Windowed, 0},
    // Text before the switch is passed over.
    {"orbivane.scr junk /p 9", RunMode::Preview, 9},
    // Digits are searched for beyond other switches too.
    {"orbivane.scr /c /s 31", RunMode::Settings, 31},
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ChoosesModeAndParent) {
    const Case& c = GetParam();
    const CommandLineChoice choice = parseCommandLine(c.line);
    EXPECT_EQ(choice.mode, c.mode) << c.line;
    EXPECT_EQ(choice.parentWindow, c.parent) << c.line;
}

// The line's letters and digits, after its place in the table: "3_orbivane_scr_c_1234".
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::to_string(info.index);
    bool inWord = false;
    for (const char* c = info.param.line; *c; ++c) {
        const bool wordCharacter = std::isalnum(static_cast<unsigned char>(*c)) != 0;
        if (wordCharacter && !inWord) name += '_';
        if (wordCharacter) name += *c;
        inWord = wordCharacter;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(cases), caseName);

TEST(CommandLine, MissingLineIsSettings) {
    const CommandLineChoice choice = parseCommandLine(nullptr);
    EXPECT_EQ(choice.mode, RunMode::Settings);
    EXPECT_EQ(choice.parentWindow, 0u);
}

}  // namespace
