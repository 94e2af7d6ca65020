#pragma once
#include <cstddef>
#include <cstring>

// Copies into fixed character fields never write past the field and always
// leave it zero-terminated, whatever the source holds.
namespace bounded {

// Length of a zero-terminated text held in a field of the given capacity.
inline std::size_t textLength(const char* text, std::size_t capacity) {
    const void* end = std::memchr(text, 0, capacity);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : capacity;
}

// Writes the first count characters of source, then suffix, truncating to fit.
template <std::size_t N>
void copyPrefix(char (&destination)[N], const char* source, std::size_t count,
                const char* suffix = "") {
    static_assert(N > 0, "a field has room for its terminator");
    std::size_t written = 0;
    for (; written < count && written + 1 < N && source[written] != 0; ++written) {
        destination[written] = source[written];
    }
    for (std::size_t i = 0; suffix[i] != 0 && written + 1 < N; ++i, ++written) {
        destination[written] = suffix[i];
    }
    destination[written] = 0;
}

template <std::size_t N>
void copyText(char (&destination)[N], const char* source) {
    copyPrefix(destination, source, N);
}

// One fixed field into another; the source need not be terminated within its field.
template <std::size_t N, std::size_t M>
void copyField(char (&destination)[N], const char (&source)[M]) {
    copyPrefix(destination, source, M);
}

}  // namespace bounded
