#pragma once

// The key under the user's root that holds the settings, in the registry and
// in every other store.
namespace settingsKey {
constexpr const char* path = "Software\\Vantorel\\Screensavers\\Orbivane";
}  // namespace settingsKey
