/*
 * Binds the general registry helpers to the saver's settings key under HKEY_CURRENT_USER, so that
 * scenarios name only a value and, where needed, a subkey. Nothing is cached: each call goes
 * straight to the registry helper.
 */
#include "settings_registry.h"

namespace {

// A null subkey means the settings key itself; "Screen 1" gives the settings path, one backslash,
// then "Screen 1".
std::string keyPathOf(const char* subkey) {
    return subkey ? std::string(settingsKeyPath) + "\\" + subkey : settingsKeyPath;
}

}  // namespace

RegistryValue readSettingsValue(const char* name, const char* subkey) {
    return readRegistryValue(HKEY_CURRENT_USER, keyPathOf(subkey), name);
}

bool plantSettingsValue(const char* name, DWORD type, const std::vector<std::uint8_t>& bytes,
                        const char* subkey) {
    return writeRegistryValue(HKEY_CURRENT_USER, keyPathOf(subkey), name, type, bytes);
}

bool plantSettingsNumber(const char* name, DWORD value, const char* subkey) {
    return writeRegistryNumber(HKEY_CURRENT_USER, keyPathOf(subkey), name, value);
}

bool plantSettingsText(const char* name, const std::string& text) {
    return writeRegistryText(HKEY_CURRENT_USER, settingsKeyPath, name, text);
}

bool settingsKeyExists() { return registryKeyExists(HKEY_CURRENT_USER, settingsKeyPath); }
