#pragma once
#include "core/resource_library.h"
#include "platform/linux/embedded_resources.h"

// The program's resources as the hack links them in (embedded_resources.h).
class EmbeddedResourceLibrary : public ResourceLibrary {
public:
    explicit EmbeddedResourceLibrary(EmbeddedTable<EmbeddedResource> table) : table_(table) {}
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override;

private:
    EmbeddedTable<EmbeddedResource> table_;
};
