#pragma once
#include <cstdint>

#include "settings/saver_settings.h"
#include "settings/settings_table.h"

// What the settings fill: the record and the host's desktop-mode flag.
struct SettingsFields {
    SaverSettings& record;
    bool& desktopMode;
};

// Sets a number row's field from its stored value, clamped or cut to its
// lowest byte as the row's kind says.
void setFromStoredNumber(const SettingRow& row, SettingsFields fields, std::uint32_t stored);
// The number a number row stores for its field.
std::uint32_t storedNumberOf(const SettingRow& row, SettingsFields fields);

// The values a first run starts with, and those the preview always shows.
void applyFirstRunDefaults(SettingsFields fields);
void applyPreviewValues(SettingsFields fields);
