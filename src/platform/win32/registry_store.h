/*
 * Declares the registry form of the settings store. It holds no state of its own: the keys belong
 * to the caller, who gets them from openKey or createKey and must give each back through closeKey.
 */
#pragma once
#include <windows.h>

#include "settings/settings_store.h"

// The settings store over the registry of the current user (the A functions).
class RegistryStore : public SettingsStore {
public:
    bool openKey(StoreKey parent, const char* path, StoreAccess access, StoreKey& key) override;
    bool createKey(StoreKey parent, const char* path, StoreAccess access,
                   StoreKey& key) override;
    void closeKey(StoreKey key) override;
    // The bool results report success, and a failed read leaves the output argument unchanged.
    bool readNumber(StoreKey key, const char* name, std::uint32_t& value) override;
    bool readText(StoreKey key, const char* name, char* buffer, std::uint32_t capacity) override;
    bool readBinary(StoreKey key, const char* name,
                    std::uint8_t (&bytes)[store::binaryValueSize]) override;
    bool writeNumber(StoreKey key, const char* name, std::uint32_t value) override;
    bool writeText(StoreKey key, const char* name, const char* text) override;
    bool writeBinary(StoreKey key, const char* name,
                     const std::uint8_t (&bytes)[store::binaryValueSize]) override;
};
