/*
 * Looks up a resource in the module and returns a pointer to its bytes and their count, without
 * copying them.
 */
#include "platform/win32/win32_resource_library.h"

bool Win32ResourceLibrary::find(const char* type, int id, const std::uint8_t*& data,
                                std::size_t& size) {
    HRSRC found = FindResourceA(instance_, MAKEINTRESOURCEA(id), type);
    if (found == nullptr) return false;
    HGLOBAL loaded = LoadResource(instance_, found);
    if (loaded == nullptr) return false;
    const void* bytes = LockResource(loaded);
    if (bytes == nullptr) return false;
    // The outputs are written after the last check, so a failed search leaves them as they were.
    // The bytes belong to the module and must not be freed.
    data = static_cast<const std::uint8_t*>(bytes);
    size = SizeofResource(instance_, found);
    return true;
}
