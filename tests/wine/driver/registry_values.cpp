/*
 * Reads and writes registry values as raw bytes, with typed helpers layered on top. Reads pass
 * through readRegistryValue, which reports a missing key or value as exists == false; the typed
 * readers then check the type before converting. Opening, creating and deleting keys all name the
 * 64-bit view, so a 32-bit build reaches the same keys as a 64-bit one.
 */
#include "registry_values.h"

#include <cstring>

DWORD RegistryValue::number() const {
    DWORD value = 0;
    // Copies at most four bytes; a shorter value leaves the high bytes zero, so on little-endian
    // x86 the bytes 05 01 give 0x0105, which is 261.
    std::memcpy(&value, bytes.data(), bytes.size() < sizeof value ? bytes.size() : sizeof value);
    return value;
}

std::string RegistryValue::text() const {
    std::string value(bytes.begin(), bytes.end());
    // Without a zero byte, find returns npos and substr keeps the whole string, so unterminated
    // data is still read in full.
    return value.substr(0, value.find('\0'));
}

namespace {

// Opens the key for reading; the caller closes it.
HKEY openForReading(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

}  // namespace

RegistryValue readRegistryValue(HKEY root, const std::string& path, const char* name) {
    RegistryValue value;
    HKEY key = openForReading(root, path);
    if (!key) {
        return value;
    }
    DWORD size = 0;
    // This first call passes no buffer and only learns the size; the second fetches the data and
    // decides exists.
    if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.bytes.resize(size);
        value.exists = RegQueryValueExA(key, name, nullptr, &value.type, value.bytes.data(),
                                        &size) == ERROR_SUCCESS;
        value.bytes.resize(size);
    }
    RegCloseKey(key);
    return value;
}

bool writeRegistryValue(HKEY root, const std::string& path, const char* name, DWORD type,
                        const std::vector<std::uint8_t>& bytes) {
    HKEY key = nullptr;
    // Opens the key if it is there, and otherwise creates it along with missing parents.
    if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const bool written = RegSetValueExA(key, name, 0, type, bytes.data(),
                                        static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

bool readRegistryText(HKEY root, const std::string& path, const char* name, std::string& text) {
    const RegistryValue value = readRegistryValue(root, path, name);
    if (!value.exists || (value.type != REG_SZ && value.type != REG_EXPAND_SZ)) {
        return false;
    }
    text = value.text();
    return true;
}

bool readRegistryNumber(HKEY root, const std::string& path, const char* name, DWORD& value) {
    const RegistryValue stored = readRegistryValue(root, path, name);
    // A REG_DWORD of any other length is refused, so number() neither pads nor cuts here, and the
    // caller's value stays untouched.
    if (!stored.exists || stored.type != REG_DWORD || stored.bytes.size() != sizeof value) {
        return false;
    }
    value = stored.number();
    return true;
}

bool registryKeyExists(HKEY root, const std::string& path) {
    HKEY key = openForReading(root, path);
    if (key) {
        RegCloseKey(key);
    }
    return key != nullptr;
}

bool registryValueExists(HKEY root, const std::string& path, const char* name) {
    return readRegistryValue(root, path, name).exists;
}

bool writeRegistryText(HKEY root, const std::string& path, const char* name,
                       const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // REG_SZ data includes its terminating zero: "ab" is stored as three bytes.
    bytes.push_back(0);
    return writeRegistryValue(root, path, name, REG_SZ, bytes);
}

bool writeRegistryNumber(HKEY root, const std::string& path, const char* name, DWORD value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    return writeRegistryValue(root, path, name, REG_DWORD, {first, first + sizeof value});
}

void deleteRegistryValue(HKEY root, const std::string& path, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &key) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(key, name);
        RegCloseKey(key);
    }
}

void deleteRegistryKey(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &key) !=
        ERROR_SUCCESS) {
        return;
    }
    // With a null subkey this empties the key but leaves the key itself, which RegDeleteKeyExA
    // then removes; that call alone fails while subkeys remain.
    RegDeleteTreeA(key, nullptr);
    RegCloseKey(key);
    RegDeleteKeyExA(root, path.c_str(), KEY_WOW64_64KEY, 0);
}
