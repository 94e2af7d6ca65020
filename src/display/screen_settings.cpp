/*
 * Moves the monitor choices between the adapter records and the settings store, with one subkey
 * per monitor below the settings key. Both read and write walk the monitor list, find each
 * monitor's adapter and open its subkey, closing it again before the next. The adapter's
 * identifier is stored beside the mode, and read uses it to tell whether the stored choices belong
 * to the adapter now driving that monitor. rememberFallbackMode updates a single monitor and opens
 * the settings key itself.
 */
#include "display/screen_settings.h"

#include <cstdio>
#include <cstring>

namespace screenSettings {

namespace {

static_assert(sizeof(gfx::Guid) == store::binaryValueSize, "a GUID is stored as its 16 bytes");

using GuidBytes = std::uint8_t[store::binaryValueSize];

// Opens or creates the subkey of monitor index `monitor`.
bool openScreenKey(SettingsStore& store, StoreKey settingsKey, std::int32_t monitor,
                   StoreKey& screenKey) {
    // A negative index means no monitor; without this test -1 would open "Screen 0".
    if (monitor < 0) return false;
    char name[32];
    // Names count from 1, so monitor index 0 is "Screen 1".
    std::snprintf(name, sizeof name, "Screen %d", monitor + 1);
    // Creates the subkey when it is absent, so reading can also add an empty one to the store.
    return store.createKey(settingsKey, name, StoreAccess::all, screenKey);
}

void readFlag(SettingsStore& store, StoreKey key, const char* name, bool& flag) {
    std::uint32_t value = 0;
    // The flag is assigned only when the read succeeds, so a default set by the caller outlives a
    // missing value. Any number but 0 counts as true.
    if (store.readNumber(key, name, value)) flag = value != 0;
}

void readNumber(SettingsStore& store, StoreKey key, const char* name, std::uint32_t& field) {
    std::uint32_t value = 0;
    if (store.readNumber(key, name, value)) field = value;
}

// True when the stored bytes name this adapter or no adapter at all.
bool storedForAdapter(const GuidBytes& stored, const AdapterRecord& adapter) {
    static const GuidBytes none = {};
    return std::memcmp(stored, &adapter.identifier.deviceIdentifier, sizeof stored) == 0 ||
           std::memcmp(stored, none, sizeof stored) == 0;
}

void writeAdapterId(SettingsStore& store, StoreKey key, const AdapterRecord& adapter) {
    GuidBytes bytes;
    std::memcpy(bytes, &adapter.identifier.deviceIdentifier, sizeof bytes);
    store.writeBinary(key, "Adapter ID", bytes);
}

void writeMode(SettingsStore& store, StoreKey key, const AdapterRecord& adapter) {
    store.writeNumber(key, "Width", adapter.chosenWidth);
    store.writeNumber(key, "Height", adapter.chosenHeight);
    store.writeNumber(key, "Format", adapter.chosenFormat);
}

void readScreen(SettingsStore& store, StoreKey screenKey, AdapterRecord& adapter) {
    GuidBytes stored = {};
    store.readBinary(screenKey, "Adapter ID", stored);
    // Read ahead of the adapter test: this flag goes with the monitor's place in the list and
    // applies whichever adapter drives it.
    readFlag(store, screenKey, "Leave Black", adapter.leaveBlack);
    // A mode or hardware setting saved for a different adapter is not taken over; the record keeps
    // the values it had.
    if (!storedForAdapter(stored, adapter)) return;
    readFlag(store, screenKey, "Disable Hardware", adapter.hardwareDisabled);
    readNumber(store, screenKey, "Width", adapter.chosenWidth);
    readNumber(store, screenKey, "Height", adapter.chosenHeight);
    readNumber(store, screenKey, "Format", adapter.chosenFormat);
}

void writeScreen(SettingsStore& store, StoreKey screenKey, const AdapterRecord& adapter) {
    store.writeNumber(screenKey, "Leave Black", adapter.leaveBlack ? 1 : 0);
    store.writeNumber(screenKey, "Disable Hardware", adapter.hardwareDisabled ? 1 : 0);
    writeMode(store, screenKey, adapter);
    // Stored with the choices so that the next readScreen accepts them for this adapter.
    writeAdapterId(store, screenKey, adapter);
}

}  // namespace

void read(SettingsStore& store, StoreKey settingsKey, const MonitorList& monitors,
          AdapterList& adapters, bool& allScreensSame) {
    readFlag(store, settingsKey, "AllScreensSame", allScreensSame);
    for (std::uint32_t i = 0; i < monitors.count; ++i) {
        AdapterRecord* adapter = adapters.find(monitors.records[i].adapterIndex);
        StoreKey screenKey = 0;
        // The adapter is tested first, so no subkey is created for a monitor without one. A
        // skipped monitor still uses up its number: when index 1 is skipped, index 2 remains
        // "Screen 3".
        if (!adapter || !openScreenKey(store, settingsKey, static_cast<std::int32_t>(i), screenKey))
            continue;
        readScreen(store, screenKey, *adapter);
        store.closeKey(screenKey);
    }
}

void write(SettingsStore& store, StoreKey settingsKey, const MonitorList& monitors,
           const AdapterList& adapters, bool allScreensSame) {
    store.writeNumber(settingsKey, "AllScreensSame", allScreensSame ? 1 : 0);
    for (std::uint32_t i = 0; i < monitors.count; ++i) {
        const AdapterRecord* adapter = adapters.find(monitors.records[i].adapterIndex);
        StoreKey screenKey = 0;
        // A subkey that cannot be opened costs only that monitor its settings; the others are
        // still written.
        if (!adapter || !openScreenKey(store, settingsKey, static_cast<std::int32_t>(i), screenKey))
            continue;
        writeScreen(store, screenKey, *adapter);
        store.closeKey(screenKey);
    }
}

void rememberFallbackMode(SettingsStore& store, const char* settingsPath, AdapterRecord& adapter,
                          const gfx::DisplayMode& mode) {
    // The record is changed before the store is opened, so the mode holds for this run even when
    // it cannot be saved.
    adapter.chosenWidth = mode.width;
    adapter.chosenHeight = mode.height;
    adapter.chosenFormat = mode.format;
    StoreKey settingsKey = 0;
    if (!store.createKey(store::userRoot, settingsPath, StoreAccess::all, settingsKey)) return;
    StoreKey screenKey = 0;
    if (openScreenKey(store, settingsKey, adapter.monitorIndex, screenKey)) {
        // Only the mode and the identifier are written; the two flags in the subkey stay as they
        // were stored.
        writeMode(store, screenKey, adapter);
        // Needed along with the mode: if the subkey still named another adapter, the next read
        // would pass over the mode just saved.
        writeAdapterId(store, screenKey, adapter);
        store.closeKey(screenKey);
    }
    store.closeKey(settingsKey);
}

}  // namespace screenSettings
