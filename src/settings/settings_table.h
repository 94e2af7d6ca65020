#pragma once
#include <cstdint>

#include "settings/saver_settings.h"

// The settings' form in the store: one row per value, in the order they are
// written. Reading, clamping, the first-run defaults, the preview's forced
// values and writing all walk this table.

// How a value is held in the record and in the store.
enum class SettingKind {
    path,          // a string of at most pathCapacity bytes with the terminator
    cameraChoice,  // signed, clamped to 0..4; when missing, nothing counts as stored
    flag,          // lowest byte, kept as 0 or 1
    colour,        // lowest byte
    desktopMode,   // lowest byte, into the host's flag
    speedIndex,    // unsigned index of cameraSpeed, above the last taken as the last
};

// A value a row is set to; path rows are set to one blank.
struct SettingPreset {
    bool applies;
    std::uint32_t number;
};

struct SettingRow {
    const char* name;
    SettingKind kind;
    std::uint8_t SaverSettings::*flag;  // flag rows
    std::uint8_t FontColour::*colour;   // colour rows
    char (SaverSettings::*path)[SaverSettings::pathCapacity];  // path rows
    SettingPreset firstRun;
    SettingPreset preview;
};

namespace settingForm {
constexpr SettingPreset keep{false, 0};
constexpr SettingPreset blank{true, 0};
constexpr SettingPreset set(std::uint32_t number) { return {true, number}; }

constexpr SettingRow path(const char* name, char (SaverSettings::*field)[SaverSettings::pathCapacity],
                          SettingPreset firstRun, SettingPreset preview) {
    return {name, SettingKind::path, nullptr, nullptr, field, firstRun, preview};
}
constexpr SettingRow flag(const char* name, std::uint8_t SaverSettings::*field,
                          SettingPreset firstRun, SettingPreset preview) {
    return {name, SettingKind::flag, field, nullptr, nullptr, firstRun, preview};
}
constexpr SettingRow colour(const char* name, std::uint8_t FontColour::*field,
                            SettingPreset firstRun) {
    return {name, SettingKind::colour, nullptr, field, nullptr, firstRun, keep};
}
constexpr SettingRow number(const char* name, SettingKind kind, SettingPreset firstRun,
                            SettingPreset preview) {
    return {name, kind, nullptr, nullptr, nullptr, firstRun, preview};
}

// Each row: name, field, first-run default, value forced in the preview.
constexpr SettingRow rows[] = {
    path("Default Audio", &SaverSettings::defaultAudioPath, keep, keep),
    number("Camera Settings", SettingKind::cameraChoice, set(1), set(0)),
    flag("Names", &SaverSettings::showNames, set(1), set(0)),
    flag("FPS", &SaverSettings::showFps, set(0), set(0)),
    flag("Engine", &SaverSettings::engineSoundOn, set(0), set(0)),
    flag("Ambient", &SaverSettings::moreAmbient, set(0), set(0)),
    flag("Dust", &SaverSettings::showDust, set(1), set(0)),
    flag("PlanetInfo", &SaverSettings::showPlanetInfo, set(1), set(0)),
    flag("Stars", &SaverSettings::moreStars, set(1), set(0)),
    number("Desktop", SettingKind::desktopMode, keep, keep),
    flag("Audio", &SaverSettings::defaultAudioOn, set(1), set(1)),
    flag("Custom Audio", &SaverSettings::customAudioOn, set(0), set(0)),
    colour("Red val", &FontColour::red, set(255)),
    colour("Green val", &FontColour::green, set(255)),
    colour("Blue val", &FontColour::blue, set(0)),
    path("Audio Path", &SaverSettings::customAudioPath, blank, blank),
    number("Speed of Camera", SettingKind::speedIndex, set(3), set(3)),
};
}  // namespace settingForm
