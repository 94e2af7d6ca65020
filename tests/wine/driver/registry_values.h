#pragma once

#include <windows.h>

#include <string>

// The user's desktop settings: the chosen saver and whether it asks for a password.
inline constexpr char desktopKeyPath[] = "Control Panel\\Desktop";

// Registry reads and writes for the checks, in the 64-bit view the saver uses.
bool readRegistryText(HKEY root, const char* path, const char* name, std::string& text);
bool readRegistryNumber(HKEY root, const char* path, const char* name, DWORD& value);
bool registryKeyExists(HKEY root, const char* path);
bool registryValueExists(HKEY root, const char* path, const char* name);
bool writeRegistryText(HKEY root, const char* path, const char* name, const std::string& text);
bool writeRegistryNumber(HKEY root, const char* path, const char* name, DWORD value);
void deleteRegistryValue(HKEY root, const char* path, const char* name);
