#include "settings_registry.h"

#include <cstring>

DWORD RegistryValue::number() const {
    DWORD value = 0;
    std::memcpy(&value, bytes.data(), bytes.size() < sizeof value ? bytes.size() : sizeof value);
    return value;
}

std::string RegistryValue::text() const {
    std::string value(bytes.begin(), bytes.end());
    return value.substr(0, value.find('\0'));
}

namespace {

std::string keyPathOf(const char* subkey) {
    return subkey ? std::string(settingsKeyPath) + "\\" + subkey : settingsKeyPath;
}

}  // namespace

RegistryValue readSettingsValue(const char* name, const char* subkey) {
    RegistryValue value;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPathOf(subkey).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return value;
    }
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.bytes.resize(size);
        value.exists = RegQueryValueExA(key, name, nullptr, &value.type, value.bytes.data(),
                                        &size) == ERROR_SUCCESS;
        value.bytes.resize(size);
    }
    RegCloseKey(key);
    return value;
}

bool plantSettingsValue(const char* name, DWORD type, const std::vector<std::uint8_t>& bytes,
                        const char* subkey) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPathOf(subkey).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    const bool written = RegSetValueExA(key, name, 0, type, bytes.data(),
                                        static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

bool plantSettingsNumber(const char* name, DWORD value, const char* subkey) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    return plantSettingsValue(name, REG_DWORD, {first, first + sizeof value}, subkey);
}

bool plantSettingsText(const char* name, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return plantSettingsValue(name, REG_SZ, bytes);
}

bool settingsKeyExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, settingsKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}
