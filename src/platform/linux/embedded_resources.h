#pragma once
#include <cstddef>
#include <cstdint>

// The resources linked into the hack: the same pictures and camera paths, by
// the same types and ids, and the same string table as orbivane.scr carries.
// The table is generated from the resource scripts at build time.
struct EmbeddedResource {
    const char* type;  // "DDS" or "CAM"
    int id;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

struct EmbeddedString {
    std::uint32_t id;
    const char* text;
};

template <typename Entry>
struct EmbeddedTable {
    const Entry* entries;
    std::size_t count;
};

EmbeddedTable<EmbeddedResource> embeddedResources();
EmbeddedTable<EmbeddedString> embeddedStrings();
