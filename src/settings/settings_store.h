#pragma once
#include <cstdint>

// The per-user key-value store the settings live in, shaped like the registry
// under HKEY_CURRENT_USER: keys by path, values by name. The Windows binding is
// the registry; the unit tests use an in-memory store.
//
// Reads never write past the caller's buffer. A value that is missing, or that
// does not fit the read asked for, reads as missing (false) and leaves the
// caller's buffer as it was.
using StoreKey = std::uintptr_t;  // 0: no key

namespace store {
constexpr StoreKey userRoot = 0;  // parent of the top-level keys (HKEY_CURRENT_USER)
constexpr int binaryValueSize = 16;
}  // namespace store

enum class StoreAccess {
    read,  // KEY_READ
    write,  // KEY_WRITE
    all,  // KEY_ALL_ACCESS
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Opens an existing key below `parent`; false when it does not exist.
    virtual bool openKey(StoreKey parent, const char* path, StoreAccess access,
                         StoreKey& key) = 0;
    // Opens the key, creating it (non-volatile, no class) when it does not exist.
    virtual bool createKey(StoreKey parent, const char* path, StoreAccess access,
                           StoreKey& key) = 0;
    virtual void closeKey(StoreKey key) = 0;

    // Four bytes of the value, whatever type it was stored with.
    virtual bool readNumber(StoreKey key, const char* name, std::uint32_t& value) = 0;
    // A string value with its terminator, when it fits in `capacity` bytes; the
    // buffer always ends with a zero byte after a successful read. A value of
    // another type reads as missing.
    virtual bool readText(StoreKey key, const char* name, char* buffer,
                          std::uint32_t capacity) = 0;
    // Exactly store::binaryValueSize bytes, whatever type they were stored with.
    virtual bool readBinary(StoreKey key, const char* name,
                            std::uint8_t (&bytes)[store::binaryValueSize]) = 0;

    virtual bool writeNumber(StoreKey key, const char* name, std::uint32_t value) = 0;
    // Stores the text with its terminating zero.
    virtual bool writeText(StoreKey key, const char* name, const char* text) = 0;
    virtual bool writeBinary(StoreKey key, const char* name,
                             const std::uint8_t (&bytes)[store::binaryValueSize]) = 0;
};
