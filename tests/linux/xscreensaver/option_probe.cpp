#include <cstdio>

#include "platform/linux/option_defaults.h"
#include "settings/option_store.h"
#include "settings/settings_key.h"
#include "settings/stored_settings.h"

// The hack's settings start-up alone: reads the command line's options as the
// hack does and prints what the record holds afterwards, one "option=value"
// line per stored value, numbers as the registry would store them.
namespace {
class NoScreens : public ScreenSettingsPass {
public:
    void readFromKey(SettingsStore&, StoreKey) override {}
    void writeToKey(SettingsStore&, StoreKey) override {}
};
}  // namespace

int main(int argc, char** argv) {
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
