#pragma once
#include <cstddef>

// Copies a text between fixed character fields. The source need not be
// zero-terminated within its field; the destination always is, and nothing is
// written past it.
template <std::size_t DestinationSize, std::size_t SourceSize>
void copyMonitorText(char (&destination)[DestinationSize], const char (&source)[SourceSize]) {
    static_assert(DestinationSize > 0, "a field has room for its terminator");
    std::size_t length = 0;
    while (length + 1 < DestinationSize && length < SourceSize && source[length] != 0) {
        destination[length] = source[length];
        ++length;
    }
    destination[length] = 0;
}
