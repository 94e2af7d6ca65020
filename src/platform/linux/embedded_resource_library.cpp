/*
 * Finds a resource by walking the linked table and returns pointers into it, so the caller gets no
 * copy and has nothing to free.
 */
#include "platform/linux/embedded_resource_library.h"

#include <cstring>

bool EmbeddedResourceLibrary::find(const char* type, int id, const std::uint8_t*& data,
                                   std::size_t& size) {
    for (std::size_t i = 0; i < table_.count; ++i) {
        const EmbeddedResource& entry = table_.entries[i];
        if (entry.id != id || std::strcmp(entry.type, type) != 0) continue;
        data = entry.begin;
        size = static_cast<std::size_t>(entry.end - entry.begin);
        return true;
    }
    // Without a match, data and size keep the caller's values.
    return false;
}
