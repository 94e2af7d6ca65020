/*
 * Converts between the fields of the settings and the 32-bit numbers that a store keeps. A row's
 * kind picks the conversion, and for flags, colours and paths its member pointer picks the field.
 * Number presets pass through the same conversion as stored values, so they are clamped or cut
 * alike.
 */
#include "settings/setting_values.h"

#include "core/bounded_text.h"
#include "settings/camera_speed.h"

namespace {
constexpr std::int32_t lastCameraChoice = 4;

std::uint8_t lowestByte(std::uint32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

float cameraSpeedAt(std::uint32_t storedIndex) {
    const auto last = static_cast<std::uint32_t>(cameraSpeed::fastestIndex);
    // Compared unsigned before the cast, so 4294967295 counts as too large and gives index 5,
    // factor 0.75.
    return cameraSpeed::factorAt(static_cast<int>(storedIndex > last ? last : storedIndex));
}

std::int32_t clampedCameraChoice(std::uint32_t stored) {
    // Read as signed, unlike the speed index: 4294967295 becomes -1 and gives choice 0, while 7
    // gives 4.
    const auto choice = static_cast<std::int32_t>(stored);
    if (choice < 0) return 0;
    return choice > lastCameraChoice ? lastCameraChoice : choice;
}

void applyPreset(const SettingRow& row, SettingsFields fields, const SettingPreset& preset) {
    // Without a preset the field keeps what it held before.
    if (!preset.applies) return;
    if (row.kind == SettingKind::path)
        bounded::copyText(fields.record.*row.path, SaverSettings::blankPath);
    else
        setFromStoredNumber(row, fields, preset.number);
}
}  // namespace

void setFromStoredNumber(const SettingRow& row, SettingsFields fields, std::uint32_t stored) {
    SaverSettings& record = fields.record;
    switch (row.kind) {
        case SettingKind::cameraChoice: record.cameraChoice = clampedCameraChoice(stored); break;
        // The upper bytes are ignored: 256 reads as off, 257 as on.
        case SettingKind::flag: record.*row.flag = lowestByte(stored) != 0 ? 1 : 0; break;
        case SettingKind::colour: record.fontColour.*row.colour = lowestByte(stored); break;
        case SettingKind::desktopMode: fields.desktopMode = lowestByte(stored) != 0; break;
        case SettingKind::speedIndex: record.cameraSpeed = cameraSpeedAt(stored); break;
        case SettingKind::path: break;
    }
}

std::uint32_t storedNumberOf(const SettingRow& row, SettingsFields fields) {
    const SaverSettings& record = fields.record;
    switch (row.kind) {
        case SettingKind::cameraChoice: return static_cast<std::uint32_t>(record.cameraChoice);
        case SettingKind::flag: return record.*row.flag != 0 ? 1 : 0;
        case SettingKind::colour: return record.fontColour.*row.colour;
        case SettingKind::desktopMode: return fields.desktopMode ? 1 : 0;
        case SettingKind::speedIndex:
            // The record holds a factor and the store an index: 1.25 becomes (2.0 - 1.25) / 0.25 =
            // 3.
            return static_cast<std::uint32_t>(cameraSpeed::indexOf(record.cameraSpeed));
        case SettingKind::path: break;
    }
    return 0;
}

void applyFirstRunDefaults(SettingsFields fields) {
    for (const SettingRow& row : settingForm::rows) applyPreset(row, fields, row.firstRun);
}

void applyPreviewValues(SettingsFields fields) {
    for (const SettingRow& row : settingForm::rows) applyPreset(row, fields, row.preview);
}
