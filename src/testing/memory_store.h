#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/settings_store.h"

// The store of the unit tests: keys and values in memory, with the registry's
// rules for reading and a way to plant values of any type and size. Paths are
// full paths from the user's root, parts joined by a backslash.
class MemoryStore : public SettingsStore {
public:
    enum class ValueType : std::uint32_t { text = 1, binary = 3, number = 4 };  // REG_ numbers
    struct Value {
        ValueType type = ValueType::binary;
        std::vector<std::uint8_t> bytes;
    };

    bool openKey(StoreKey parent, const char* path, StoreAccess access, StoreKey& key) override;
    bool createKey(StoreKey parent, const char* path, StoreAccess access,
                   StoreKey& key) override;
    void closeKey(StoreKey key) override;
    bool readNumber(StoreKey key, const char* name, std::uint32_t& value) override;
    bool readText(StoreKey key, const char* name, char* buffer, std::uint32_t capacity) override;
    bool readBinary(StoreKey key, const char* name,
                    std::uint8_t (&bytes)[store::binaryValueSize]) override;
    bool writeNumber(StoreKey key, const char* name, std::uint32_t value) override;
    bool writeText(StoreKey key, const char* name, const char* text) override;
    bool writeBinary(StoreKey key, const char* name,
                     const std::uint8_t (&bytes)[store::binaryValueSize]) override;

    // Test side.
    void plant(const std::string& path, const std::string& name, ValueType type,
               std::vector<std::uint8_t> bytes);
    void plantNumber(const std::string& path, const std::string& name, std::uint32_t value);
    void plantText(const std::string& path, const std::string& name, const std::string& text);
    void createPath(const std::string& path);
    // Opening or creating this key (and keys below it) fails from now on.
    void refuse(const std::string& path) { refused_.insert(path); }
    bool hasKey(const std::string& path) const { return keys_.count(path) != 0; }
    const Value* find(const std::string& path, const std::string& name) const;
    bool hasValue(const std::string& path, const std::string& name) const {
        return find(path, name) != nullptr;
    }
    std::uint32_t number(const std::string& path, const std::string& name) const;
    std::string text(const std::string& path, const std::string& name) const;
    // Value names of a key in the order they were first written.
    const std::vector<std::string>& writeOrder(const std::string& path) const;
    std::size_t openKeyCount() const { return open_.size(); }
    // The path of an open key; empty for a key that is not open.
    std::string openPath(StoreKey key) const;

private:
    struct Key {
        std::map<std::string, Value> values;
        std::vector<std::string> order;
    };
    std::string fullPath(StoreKey parent, const char* path) const;
    bool isRefused(const std::string& path) const;
    StoreKey openHandle(const std::string& path);
    Value* valueOf(StoreKey key, const char* name);
    void setValue(StoreKey key, const char* name, Value value);

    std::map<std::string, Key> keys_;
    std::map<StoreKey, std::string> open_;
    std::set<std::string> refused_;
    StoreKey nextHandle_ = 0x100;
};
