#pragma once
#include <cstddef>
#include <cstdint>

// The program's embedded resources (FindResource / LoadResource / LockResource).
class ResourceLibrary {
public:
    virtual ~ResourceLibrary() = default;
    // Finds the resource of a custom type ("CAM", "DDS") and integer id.
    // Returns false when it is missing or cannot be loaded.
    virtual bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) = 0;
};
