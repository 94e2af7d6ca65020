#include "registry_values.h"

namespace {

// Opens the key for reading; the caller closes it.
HKEY openForReading(HKEY root, const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

bool writeValue(HKEY root, const char* path, const char* name, DWORD type, const void* data,
                DWORD size) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const bool written =
        RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

}  // namespace

bool readRegistryText(HKEY root, const char* path, const char* name, std::string& text) {
    HKEY key = openForReading(root, path);
    if (!key) {
        return false;
    }
    char buffer[1024];
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    const bool read = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                                       &size) == ERROR_SUCCESS &&
                      (type == REG_SZ || type == REG_EXPAND_SZ);
    RegCloseKey(key);
    if (read) {
        buffer[size] = '\0';
        text = buffer;
    }
    return read;
}

bool readRegistryNumber(HKEY root, const char* path, const char* name, DWORD& value) {
    HKEY key = openForReading(root, path);
    if (!key) {
        return false;
    }
    DWORD size = sizeof value;
    DWORD type = 0;
    const bool read = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value),
                                       &size) == ERROR_SUCCESS &&
                      type == REG_DWORD;
    RegCloseKey(key);
    return read;
}

bool registryKeyExists(HKEY root, const char* path) {
    HKEY key = openForReading(root, path);
    if (key) {
        RegCloseKey(key);
    }
    return key != nullptr;
}

bool registryValueExists(HKEY root, const char* path, const char* name) {
    HKEY key = openForReading(root, path);
    if (!key) {
        return false;
    }
    const bool exists = RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) ==
                        ERROR_SUCCESS;
    RegCloseKey(key);
    return exists;
}

bool writeRegistryText(HKEY root, const char* path, const char* name, const std::string& text) {
    return writeValue(root, path, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

bool writeRegistryNumber(HKEY root, const char* path, const char* name, DWORD value) {
    return writeValue(root, path, name, REG_DWORD, &value, sizeof value);
}

void deleteRegistryValue(HKEY root, const char* path, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, name);
        RegCloseKey(key);
    }
}
