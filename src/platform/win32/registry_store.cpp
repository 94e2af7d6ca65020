/*
 * Implements the settings store with registry calls, turning the store's portable keys and access
 * modes into their Windows forms. A key from openKey or createKey is a registry handle in
 * disguise, which the caller passes to the read and write methods and finally to closeKey.
 * Failures come back as false, and the reads go through local buffers so that the caller's output
 * changes only on success.
 */
#include "platform/win32/registry_store.h"

#include <cstring>

namespace {
HKEY toKey(StoreKey key) {
    // userRoot is a marker, not a handle, so it is swapped for the predefined key; any other value
    // is cast back to the handle it came from.
    return key == store::userRoot ? HKEY_CURRENT_USER : reinterpret_cast<HKEY>(key);
}

REGSAM toAccess(StoreAccess access) {
    switch (access) {
        case StoreAccess::read: return KEY_READ;
        case StoreAccess::write: return KEY_WRITE;
        case StoreAccess::all: break;
    }
    return KEY_ALL_ACCESS;
}

// Size and type of a value, without reading it.
bool queryValue(StoreKey key, const char* name, DWORD& type, DWORD& size) {
    size = 0;
    return RegQueryValueExA(toKey(key), name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
}

// Reads the value only when it is exactly `size` bytes: a larger one does not
// fit the buffer (ERROR_MORE_DATA), a smaller one is refused after the read. The
// callers read into a buffer of their own and keep it only on success.
bool readExactly(StoreKey key, const char* name, void* buffer, DWORD size) {
    // stored goes in as the buffer's size and comes back as the value's size: a 2-byte value read
    // into a 4-byte number succeeds with stored at 2 and is then refused.
    DWORD type = 0, stored = size;
    return RegQueryValueExA(toKey(key), name, nullptr, &type, static_cast<BYTE*>(buffer),
                            &stored) == ERROR_SUCCESS &&
           stored == size;
}
}  // namespace

bool RegistryStore::openKey(StoreKey parent, const char* path, StoreAccess access,
                            StoreKey& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(toKey(parent), path, 0, toAccess(access), &opened) != ERROR_SUCCESS)
        return false;
    // Set only after success, so a failed open leaves the caller's key as it was.
    key = reinterpret_cast<StoreKey>(opened);
    return true;
}

bool RegistryStore::createKey(StoreKey parent, const char* path, StoreAccess access,
                              StoreKey& key) {
    HKEY created = nullptr;
    // An existing key is opened rather than replaced, so its values survive.
    if (RegCreateKeyExA(toKey(parent), path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        toAccess(access), nullptr, &created, nullptr) != ERROR_SUCCESS)
        return false;
    key = reinterpret_cast<StoreKey>(created);
    return true;
}

void RegistryStore::closeKey(StoreKey key) { RegCloseKey(toKey(key)); }

bool RegistryStore::readNumber(StoreKey key, const char* name, std::uint32_t& value) {
    std::uint32_t read = 0;
    if (!readExactly(key, name, &read, sizeof read)) return false;
    value = read;
    return true;
}

bool RegistryStore::readText(StoreKey key, const char* name, char* buffer,
                             std::uint32_t capacity) {
    DWORD type = 0, size = 0;
    // With a capacity of 0 not even the terminator would fit, so nothing is read.
    if (capacity == 0 || !queryValue(key, name, type, size)) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
    // The stored bytes may or may not end with their terminator.
    char staged[1024];
    // One byte is kept back for the terminator added below, so at most 1023 stored bytes are
    // accepted.
    if (size > sizeof staged - 1) return false;
    DWORD read = size;
    if (RegQueryValueExA(toKey(key), name, nullptr, &type, reinterpret_cast<BYTE*>(staged),
                         &read) != ERROR_SUCCESS ||
        read > size)
        return false;
    // Stored as 3 bytes or as 4 with its terminator, "abc" has length 3 either way and needs a
    // capacity of 4. Text after an embedded null is dropped.
    staged[read] = 0;
    const std::size_t length = std::strlen(staged);
    if (length + 1 > capacity) return false;
    std::memcpy(buffer, staged, length + 1);
    return true;
}

bool RegistryStore::readBinary(StoreKey key, const char* name,
                               std::uint8_t (&bytes)[store::binaryValueSize]) {
    std::uint8_t read[store::binaryValueSize];
    if (!readExactly(key, name, read, sizeof read)) return false;
    std::memcpy(bytes, read, sizeof read);
    return true;
}

bool RegistryStore::writeNumber(StoreKey key, const char* name, std::uint32_t value) {
    const DWORD stored = value;
    return RegSetValueExA(toKey(key), name, 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&stored), sizeof stored) == ERROR_SUCCESS;
}

bool RegistryStore::writeText(StoreKey key, const char* name, const char* text) {
    // The size counts the terminator, as REG_SZ expects: "abc" is stored as 4 bytes.
    return RegSetValueExA(toKey(key), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
}

bool RegistryStore::writeBinary(StoreKey key, const char* name,
                                const std::uint8_t (&bytes)[store::binaryValueSize]) {
    return RegSetValueExA(toKey(key), name, 0, REG_BINARY, bytes, sizeof bytes) == ERROR_SUCCESS;
}
