/*
 * Puts a settings record, the desktop flag and an in-memory store together, so that a test can
 * call the stored-settings functions in one short line. Values are planted under one key path,
 * read, write and load run the real functions over that store, and number and text look up what it
 * holds afterwards. A fake per-screen step notes when it was called and with which key.
 */
#pragma once
#include <string>
#include <vector>

#include "testing/memory_store.h"
#include "settings/stored_settings.h"
#include "settings/settings_key.h"

// The per-screen step, logged with what it saw of the key it was given.
class FakeScreenSettings : public ScreenSettingsPass {
public:
    struct Call {
        std::string pass;
        std::string keyPath;  // empty when the key given is not open
        std::size_t valuesInKey;
    };
    explicit FakeScreenSettings(MemoryStore& store, const std::string& keyPath)
        : store_(store), keyPath_(keyPath) {}
    std::vector<Call> calls;

    void readFromKey(SettingsStore&, StoreKey key) override { log("read", key); }
    void writeToKey(SettingsStore&, StoreKey key) override { log("write", key); }

private:
    void log(const char* pass, StoreKey key) {
        // The path is looked up during the call, so the entry shows whether the key was open at
        // that moment. The number of values written so far shows whether the step came after them.
        calls.push_back({pass, store_.openPath(key), store_.writeOrder(keyPath_).size()});
    }
    MemoryStore& store_;
    std::string keyPath_;
};

// A record, the host's flag and a store, as the saver holds them.
struct SettingsRig {
    static constexpr const char* keyPath = settingsKey::path;

    MemoryStore store;
    FakeScreenSettings screens{store, keyPath};
    SaverSettings record;
    bool desktopMode = false;

    // Starts the record as on a first run, so a value that a read leaves alone keeps its default.
    SettingsRig() { applyFirstRunDefaults(fields()); }

    SettingsFields fields() { return SettingsFields{record, desktopMode}; }
    SettingsPlace place() { return SettingsPlace{store, keyPath, screens}; }
    bool read() { return readStoredSettings(place(), fields()); }
    void write() { storeSettings(place(), fields()); }
    void load(bool preview) { loadUserSettings(place(), fields(), preview); }

    void plantNumber(const std::string& name, std::uint32_t value) {
        store.plantNumber(keyPath, name, value);
    }
    void plantText(const std::string& name, const std::string& text) {
        store.plantText(keyPath, name, text);
    }
    std::uint32_t number(const std::string& name) const { return store.number(keyPath, name); }
    std::string text(const std::string& name) const { return store.text(keyPath, name); }
};
