/*
 * Walks the arguments once and decides whether to run, print the usage or version, or refuse. Each
 * name is looked up first in the fixed table of window options, then among names derived from the
 * settings table; the lookup also says whether the next argument is a value, so the walk can step
 * over it. Only the values of display and geometry are kept, as pointers into argv, so argv must
 * outlive the result.
 */
#include "host/hack_command_line.h"

#include <cstring>

#include "core/command_options.h"
#include "settings/option_store.h"
#include "settings/settings_table.h"

namespace hack {
namespace {

struct KnownOption {
    const char* name;
    bool takesValue;
};

// The window options, XScreenSaver's standard ones (-visual, -install and
// -delay are taken and left alone: the visual is OpenGL's choice, a true-colour
// visual needs no colormap installed, and the flight paces its own frames),
// and the program's own.
constexpr KnownOption hackOptions[] = {
    {"window", false},  {"root", false},    {"window-id", true}, {"display", true},
    {"visual", true},   {"install", false}, {"delay", true},     {"geometry", true},
    {"help", false},    {"h", false},       {"version", false},  {settingOption::mute, false},
};

const KnownOption* hackOption(const char* name) {
    for (const KnownOption& option : hackOptions)
        if (std::strcmp(option.name, name) == 0) return &option;
    return nullptr;
}

// Derives each row's option name afresh and compares it, so a new row in the settings table is
// accepted here without further change. The usage text is written by hand and does not follow.
bool isSettingOption(const char* name) {
    for (const SettingRow& row : settingForm::rows) {
        char option[settingOption::nameCapacity];
        settingOption::nameOf(row.name, option);
        if (std::strcmp(option, name) == 0) return true;
    }
    return false;
}

// False when the name is no option of ours.
bool knownOption(const char* name, bool& takesValue) {
    if (const KnownOption* option = hackOption(name)) {
        takesValue = option->takesValue;
        return true;
    }
    // Settings options take a value; mute, which takes none, sits in the table above and is found
    // before this point. An unknown name also leaves true here, so the result must be checked
    // first.
    takesValue = true;
    return isSettingOption(name);
}

constexpr const char* usage =
    "Orbivane: a flight through the solar system, as an XScreenSaver hack.\n"
    "Usage: orbivane [options]; every option takes one dash or two.\n"
    "  --window | --root | --window-id <id>\n"
    "  --display <host:display.screen>  --geometry <WxH+X+Y>\n"
    "  --visual <visual>  --install  --delay <usecs>   (accepted and ignored)\n"
    "  --camera-settings <0..4>  --speed-of-camera <0..5>\n"
    "  --names <0|1>  --fps <0|1>  --dust <0|1>  --stars <0|1>\n"
    "  --ambient <0|1>  --planet-info <0|1>\n"
    "  --red-val <0..255>  --green-val <0..255>  --blue-val <0..255>\n"
    "  --audio <0|1>  --custom-audio <0|1>  --audio-path <file>\n"
    "  --default-audio <file>  --engine <0|1>  --mute\n"
    "  --help  --version\n"
    "See orbivane(6).\n";

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const char* name = commandOptionName(argv[i]);
        bool takesValue = false;
        if (!name || !knownOption(name, takesValue)) {
            line.request = Request::refuse;
            line.refused = argv[i];
            return line;
        }
        if (std::strcmp(name, "help") == 0 || std::strcmp(name, "h") == 0) {
            line.request = Request::usage;
            return line;
        }
        if (std::strcmp(name, "version") == 0) {
            line.request = Request::version;
            return line;
        }
        // A value option in last place is accepted without its value: a final "--display" leaves
        // display null and the request stays run.
        if (!takesValue || i + 1 == argc) continue;
        // Stepping past the value keeps it from being read as an option: "--display --help" sets
        // display to "--help" and shows no usage.
        const char* value = argv[++i];
        if (std::strcmp(name, "display") == 0) line.display = value;
        if (std::strcmp(name, "geometry") == 0) line.geometry = value;
    }
    return line;
}

void writeUsage(std::FILE* out) { std::fputs(usage, out); }

void writeVersion(std::FILE* out, const char* version) {
    std::fprintf(out, "Orbivane %s\n", version);
}

}  // namespace hack
