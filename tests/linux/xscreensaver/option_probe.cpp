#include <cstdio>

#include "host/hack_command_line.h"
#include "platform/linux/option_defaults.h"
#include "settings/option_store.h"
#include "settings/settings_key.h"
#include "settings/stored_settings.h"

// The hack's settings start-up alone: reads the command line as the hack does
// (an argument it does not know is named on stderr, exit status 1; --help
// prints the usage) and prints what the record holds afterwards, one
// "option=value" line per stored value, numbers as the registry would store them.
namespace {
class NoScreens : public ScreenSettingsPass {
public:
    void readFromKey(SettingsStore&, StoreKey) override {}
    void writeToKey(SettingsStore&, StoreKey) override {}
};
}  // namespace

int main(int argc, char** argv) {
    const hack::CommandLine line = hack::readCommandLine(argc, argv);
    if (line.request == hack::Request::refuse) {
        std::fprintf(stderr, "unknown option \"%s\"\n", line.refused);
        return 1;
    }
    if (line.request == hack::Request::usage) {
        hack::writeUsage(stdout);
        return 0;
    }
    OptionStore options(optionDefaults::soundtrack);
    options.parse(argc, argv, stderr);
    NoScreens screens;
    SaverSettings record;
    bool desktopMode = false;
    const SettingsFields fields{record, desktopMode};
    loadUserSettings(SettingsPlace{options, settingsKey::path, screens}, fields, false);
    for (const SettingRow& row : settingForm::rows) {
        char name[settingOption::nameCapacity];
        settingOption::nameOf(row.name, name);
        if (row.kind == SettingKind::path)
            std::printf("%s=%s\n", name, record.*row.path);
        else
            std::printf("%s=%u\n", name, static_cast<unsigned>(storedNumberOf(row, fields)));
    }
    return 0;
}
