#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The user's desktop settings: the chosen saver and whether it asks for a password.
inline constexpr char desktopKeyPath[] = "Control Panel\\Desktop";

// One value as the registry holds it: its type and its bytes.
struct RegistryValue {
    bool exists = false;
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> bytes;

    DWORD number() const;        // the first four bytes
    std::string text() const;    // up to the first zero byte
};

// Registry reads and writes for the checks, in the 64-bit view the saver uses.
RegistryValue readRegistryValue(HKEY root, const std::string& path, const char* name);
bool writeRegistryValue(HKEY root, const std::string& path, const char* name, DWORD type,
                        const std::vector<std::uint8_t>& bytes);

// Typed forms: a text reads only from a string value, a number only from a DWORD.
bool readRegistryText(HKEY root, const std::string& path, const char* name, std::string& text);
bool readRegistryNumber(HKEY root, const std::string& path, const char* name, DWORD& value);
bool registryKeyExists(HKEY root, const std::string& path);
bool registryValueExists(HKEY root, const std::string& path, const char* name);
bool writeRegistryText(HKEY root, const std::string& path, const char* name,
                       const std::string& text);
bool writeRegistryNumber(HKEY root, const std::string& path, const char* name, DWORD value);
void deleteRegistryValue(HKEY root, const std::string& path, const char* name);
// The key with its values and every key below it.
void deleteRegistryKey(HKEY root, const std::string& path);
