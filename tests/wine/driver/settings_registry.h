#pragma once

#include "registry_values.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The saver's settings key of the current user, as the tests read and plant it.
inline constexpr char settingsKeyPath[] = "Software\\Vantorel\\Screensavers\\Orbivane";

// A subkey names a key below the settings key, for example "Screen 1".
RegistryValue readSettingsValue(const char* name, const char* subkey = nullptr);
bool plantSettingsValue(const char* name, DWORD type, const std::vector<std::uint8_t>& bytes,
                        const char* subkey = nullptr);
bool plantSettingsNumber(const char* name, DWORD value, const char* subkey = nullptr);
bool plantSettingsText(const char* name, const std::string& text);
bool settingsKeyExists();
