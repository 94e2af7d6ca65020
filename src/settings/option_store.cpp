/*
 * Presents command-line options as a settings store that can be read but not written. The
 * constructor gives each row of settingForm::rows its first-run default, parse replaces the ones
 * named on the command line, and readNumber and readText then look a row up by its setting name.
 * values_ shares its index with settingForm::rows, so a row number found in one is valid in the
 * other. Parsing must come before the reads that should see the options.
 */
#include "settings/option_store.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

#include "core/bounded_text.h"
#include "core/command_options.h"
#include "settings/setting_values.h"
#include "settings/settings_key.h"

namespace {

// The cast matters: the ctype functions are undefined for a negative char other than EOF.
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
char lowered(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A 32-bit value in decimal, signed or not, as the registry would hold it:
// -1 is 4294967295. Anything else, blanks included, is not a number.
bool parseNumber(const char* text, std::uint32_t& value) {
    // value is written only on success, so a caller's default survives bad text.
    const bool negative = text[0] == '-';
    const char* digits = (negative || text[0] == '+') ? text + 1 : text;
    if (*digits == 0) return false;
    // With 64 bits, a magnitude checked after each digit cannot overflow on the next one.
    std::uint64_t magnitude = 0;
    for (const char* c = digits; *c != 0; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*c - '0');
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    // The lowest negative is -2147483648, whose bits are 0x80000000.
    if (negative && magnitude > 0x80000000ull) return false;
    const auto bits = static_cast<std::uint32_t>(magnitude);
    value = negative ? 0u - bits : bits;
    return true;
}

const char* programName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

namespace settingOption {

// Derives the option from the setting's name: "Default Audio" becomes default-audio and
// "PlanetInfo" becomes planet-info. A capital after a blank gets no second hyphen, because the
// character before it is not a small letter.
void nameOf(const char* settingName, char (&name)[nameCapacity]) {
    std::size_t length = 0;
    // Drops what does not fit but keeps room for the closing zero.
    const auto put = [&](char c) {
        if (length + 1 < nameCapacity) name[length++] = c;
    };
    for (const char* c = settingName; *c != 0; ++c) {
        if (*c == ' ') {
            put('-');
        } else {
            // A capital after a small letter starts a word: "PlanetInfo".
            if (isUpper(*c) && c != settingName && isLower(c[-1])) put('-');
            put(lowered(*c));
        }
    }
    name[length] = 0;
}

}  // namespace settingOption

OptionStore::OptionStore(const char* defaultSoundtrack) {
    SaverSettings record;
    bool desktopMode = false;
    applyFirstRunDefaults(SettingsFields{record, desktopMode});
    for (std::size_t row = 0; row < rowCount; ++row) {
        const SettingRow& form = settingForm::rows[row];
        if (form.kind == SettingKind::path)
            bounded::copyField(values_[row].text, record.*form.path);
        else
            values_[row].number = storedNumberOf(form, SettingsFields{record, desktopMode});
    }
    // Replaces the first-run path. The name has to match a row, since rowNamed's result is used
    // directly as an index.
    bounded::copyText(values_[rowNamed("Default Audio")].text, defaultSoundtrack);
}

int OptionStore::rowNamed(const char* settingName) const {
    for (std::size_t row = 0; row < rowCount; ++row) {
        if (std::strcmp(settingForm::rows[row].name, settingName) == 0) return static_cast<int>(row);
    }
    return -1;
}

// Arguments that are not options, and options matching no row, are passed over without a message.
// If an option is repeated, the last valid value wins.
void OptionStore::parse(int argc, const char* const* argv, std::FILE* errors) {
    const char* program = argc > 0 ? programName(argv[0]) : "orbivane";
    bool muted = false;
    for (int i = 1; i < argc; ++i) {
        const char* name = commandOptionName(argv[i]);
        if (!name) continue;
        if (std::strcmp(name, settingOption::mute) == 0) {
            muted = true;
            continue;
        }
        for (std::size_t row = 0; row < rowCount; ++row) {
            char rowOption[settingOption::nameCapacity];
            settingOption::nameOf(settingForm::rows[row].name, rowOption);
            if (std::strcmp(name, rowOption) != 0) continue;
            // The next argument is taken whatever it looks like, so -1 can be a value; a bad value
            // is used up too.
            const char* value = i + 1 < argc ? argv[++i] : nullptr;
            if (!take(row, value)) reportDefault(row, program, rowOption, value, errors);
            break;
        }
    }
    // Done after the loop so that muting wins wherever it stands among the options.
    if (muted) silence();
}

bool OptionStore::take(std::size_t row, const char* value) {
    if (!value) return false;
    Value& held = values_[row];
    if (settingForm::rows[row].kind != SettingKind::path) return parseNumber(value, held.number);
    // The array must also hold the closing zero; a path that is too long is refused, not cut.
    if (std::strlen(value) >= sizeof held.text) return false;
    bounded::copyText(held.text, value);
    return true;
}

void OptionStore::reportDefault(std::size_t row, const char* program, const char* option,
                                const char* value, std::FILE* errors) const {
    const Value& held = values_[row];
    std::fprintf(errors, "%s: ", program);
    if (!value)
        std::fprintf(errors, "--%s needs a value; ", option);
    else
        std::fprintf(errors, "bad value \"%s\" for --%s; ", value, option);
    // A blank path is the settings' own way of naming no file.
    if (settingForm::rows[row].kind == SettingKind::path && std::strcmp(held.text, " ") == 0)
        std::fprintf(errors, "using no file\n");
    else if (settingForm::rows[row].kind == SettingKind::path)
        std::fprintf(errors, "using the default \"%s\"\n", held.text);
    else
        std::fprintf(errors, "using the default %u\n", static_cast<unsigned>(held.number));
}

// What the configuration dialog's "Mute All" leaves: no soundtrack of either
// kind and no engine.
void OptionStore::silence() {
    for (const char* name : {"Audio", "Custom Audio", "Engine"}) values_[rowNamed(name)].number = 0;
}

// Only the one settings path under userRoot opens; the access asked for is ignored.
bool OptionStore::openKey(StoreKey parent, const char* path, StoreAccess, StoreKey& key) {
    if (parent != store::userRoot || std::strcmp(path, settingsKey::path) != 0) return false;
    key = optionsKey;
    return true;
}

bool OptionStore::createKey(StoreKey, const char*, StoreAccess, StoreKey&) { return false; }

void OptionStore::closeKey(StoreKey) {}

bool OptionStore::readNumber(StoreKey key, const char* name, std::uint32_t& value) {
    // A foreign key gives -1, like an unknown name, so one test below rejects both.
    const int row = key == optionsKey ? rowNamed(name) : -1;
    if (row < 0 || settingForm::rows[row].kind == SettingKind::path) return false;
    value = values_[row].number;
    return true;
}

bool OptionStore::readText(StoreKey key, const char* name, char* buffer, std::uint32_t capacity) {
    const int row = key == optionsKey ? rowNamed(name) : -1;
    if (row < 0 || settingForm::rows[row].kind != SettingKind::path) return false;
    const char* text = values_[row].text;
    const std::size_t length = std::strlen(text);
    // capacity counts the closing zero; a text that does not fit fails and leaves buffer
    // untouched.
    if (length >= capacity) return false;
    std::memcpy(buffer, text, length + 1);
    return true;
}

bool OptionStore::readBinary(StoreKey, const char*, std::uint8_t (&)[store::binaryValueSize]) {
    return false;
}

// Refusing writes keeps the parsed values unchanged for later reads.
bool OptionStore::writeNumber(StoreKey, const char*, std::uint32_t) { return false; }

bool OptionStore::writeText(StoreKey, const char*, const char*) { return false; }

bool OptionStore::writeBinary(StoreKey, const char*, const std::uint8_t (&)[store::binaryValueSize]) {
    return false;
}
