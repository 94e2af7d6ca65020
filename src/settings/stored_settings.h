#pragma once
#include "settings/setting_values.h"
#include "settings/settings_store.h"

// The per-screen display values live in the same key; every reading and writing
// pass ends with them, on the key it has open.
class ScreenSettingsPass {
public:
    virtual void readFromKey(SettingsStore& store, StoreKey settingsKey) = 0;
    virtual void writeToKey(SettingsStore& store, StoreKey settingsKey) = 0;

protected:
    ~ScreenSettingsPass() = default;
};

// Where one user's settings are kept.
struct SettingsPlace {
    SettingsStore& store;
    const char* keyPath;  // below the user's root
    ScreenSettingsPass& screens;
};

// Reads the key into the fields; false when nothing is stored (no key, or no
// "Camera Settings"), in which case the values after it are not read.
bool readStoredSettings(const SettingsPlace& place, SettingsFields fields);
// Writes every value, creating the key if needed; a key that cannot be made
// leaves the store as it was.
void storeSettings(const SettingsPlace& place, SettingsFields fields);
// The start-up read: the preview's forced values in the preview, and outside it
// on a first run the defaults, stored and read back.
void loadUserSettings(const SettingsPlace& place, SettingsFields fields, bool preview);
