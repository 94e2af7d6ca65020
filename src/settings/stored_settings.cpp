/*
 * Moves the settings between the fields and the store by walking settingForm::rows, path rows as
 * text and the rest as numbers. A full pass in either direction opens the key, handles the rows,
 * lets the screens use the same open key and closes it. loadUserSettings decides at start-up which
 * of these passes run.
 */
#include "settings/stored_settings.h"

#include "core/bounded_text.h"

namespace {
// A path that is missing, of another type or too long reads as one blank.
void readPath(SettingsStore& store, StoreKey key, const SettingRow& row, SaverSettings& record) {
    // readText leaves the buffer alone when it fails, so this blank survives and the result needs
    // no check.
    char buffer[SaverSettings::pathCapacity] = " ";
    store.readText(key, row.name, buffer, sizeof buffer);
    bounded::copyField(record.*row.path, buffer);
}

// Never reads past the field, even one that holds no terminator.
void writePath(SettingsStore& store, StoreKey key, const SettingRow& row,
               const SaverSettings& record) {
    char text[SaverSettings::pathCapacity];
    bounded::copyField(text, record.*row.path);
    store.writeText(key, row.name, text);
}

// False when the value is missing; its field then stays as it was.
bool readNumber(SettingsStore& store, StoreKey key, const SettingRow& row,
                SettingsFields fields) {
    std::uint32_t stored = 0;
    if (!store.readNumber(key, row.name, stored)) return false;
    setFromStoredNumber(row, fields, stored);
    return true;
}
}  // namespace

bool readStoredSettings(const SettingsPlace& place, SettingsFields fields) {
    StoreKey key = 0;
    if (!place.store.openKey(store::userRoot, place.keyPath, StoreAccess::read, key)) return false;
    for (const SettingRow& row : settingForm::rows) {
        if (row.kind == SettingKind::path) {
            readPath(place.store, key, row, fields.record);
        } else if (!readNumber(place.store, key, row, fields) &&
                   row.kind == SettingKind::cameraChoice) {
            // The row before this one, "Default Audio", has already been replaced by now. Another
            // number that is missing only keeps its field, and the walk goes on.
            place.store.closeKey(key);
            return false;
        }
    }
    place.screens.readFromKey(place.store, key);
    place.store.closeKey(key);
    return true;
}

void storeSettings(const SettingsPlace& place, SettingsFields fields) {
    StoreKey key = 0;
    if (!place.store.createKey(store::userRoot, place.keyPath, StoreAccess::write, key)) return;
    for (const SettingRow& row : settingForm::rows) {
        if (row.kind == SettingKind::path)
            writePath(place.store, key, row, fields.record);
        else
            place.store.writeNumber(key, row.name, storedNumberOf(row, fields));
    }
    place.screens.writeToKey(place.store, key);
    place.store.closeKey(key);
}

void loadUserSettings(const SettingsPlace& place, SettingsFields fields, bool preview) {
    const bool found = readStoredSettings(place, fields);
    if (preview) {
        // Nothing is written on this path, so forcing the preview's values leaves the user's
        // stored ones as they were.
        applyPreviewValues(fields);
    } else if (!found) {
        applyFirstRunDefaults(fields);
        storeSettings(place, fields);
        // The failed first read returned before it reached the screens; this second one gives them
        // their turn.
        readStoredSettings(place, fields);
    }
}
