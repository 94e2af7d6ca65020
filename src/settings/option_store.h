#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "settings/settings_store.h"
#include "settings/settings_table.h"

// The settings key as command-line options, for a system without a registry:
// the XScreenSaver hack gets its settings from the options its XML description
// writes. Each option mirrors one row of settingForm::rows: its name is the
// row's name in lower case with its words joined by hyphens ("Speed of Camera"
// is --speed-of-camera, "PlanetInfo" --planet-info), one or two dashes alike,
// and its value is what the row would hold in the registry: a path, or a 32-bit
// number in decimal that the shared reading clamps or cuts to its lowest byte.
// A value not given reads as the row's first-run default ("Default Audio" as the
// installed soundtrack), so the store always holds a complete key.
//
// The store is read-only: there is nowhere to write the options back, so every
// write and every key creation fails, and the callers carry on with the values
// in memory as they do when a registry key cannot be written. It holds no
// subkeys: the per-screen display values read as missing and keep their defaults.
namespace settingOption {
constexpr std::size_t nameCapacity = 40;
constexpr const char* mute = "mute";  // turns every sound off, wherever it stands

// The option name of a row's value, without dashes ("camera-settings").
void nameOf(const char* settingName, char (&name)[nameCapacity]);
}  // namespace settingOption

class OptionStore : public SettingsStore {
public:
    static constexpr std::size_t rowCount = sizeof settingForm::rows / sizeof settingForm::rows[0];

    // The options stand for the settings key (settingsKey::path) alone.
    // defaultSoundtrack: the installed soundtrack file, "Default Audio" when no
    // option names another.
    explicit OptionStore(const char* defaultSoundtrack);

    // Takes the settings options from the command line and leaves every other
    // argument alone (the host reads its own). A bad value, or an option
    // without its value, gets one line on `errors` naming the option, the value
    // and the default it keeps; nothing ends the program.
    void parse(int argc, const char* const* argv, std::FILE* errors);

    bool openKey(StoreKey parent, const char* path, StoreAccess access, StoreKey& key) override;
    bool createKey(StoreKey parent, const char* path, StoreAccess access,
                   StoreKey& key) override;
    void closeKey(StoreKey key) override;
    bool readNumber(StoreKey key, const char* name, std::uint32_t& value) override;
    bool readText(StoreKey key, const char* name, char* buffer, std::uint32_t capacity) override;
    bool readBinary(StoreKey key, const char* name,
                    std::uint8_t (&bytes)[store::binaryValueSize]) override;
    bool writeNumber(StoreKey key, const char* name, std::uint32_t value) override;
    bool writeText(StoreKey key, const char* name, const char* text) override;
    bool writeBinary(StoreKey key, const char* name,
                     const std::uint8_t (&bytes)[store::binaryValueSize]) override;

private:
    struct Value {
        std::uint32_t number = 0;
        char text[SaverSettings::pathCapacity] = " ";
    };

    static constexpr StoreKey optionsKey = 1;

    int rowNamed(const char* settingName) const;
    // False, with the default kept, when the value is missing or bad.
    bool take(std::size_t row, const char* value);
    void reportDefault(std::size_t row, const char* program, const char* option,
                       const char* value, std::FILE* errors) const;
    void silence();

    Value values_[rowCount];
};
