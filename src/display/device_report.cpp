/*
 * Builds one line of text about a device from a DeviceFacts. Missing monitor or adapter records
 * become empty names and unlisted numbers become general words, so describeDevice has something to
 * print for incomplete facts too; only a buffer of capacity 0 is left untouched.
 */
#include "display/device_report.h"

#include <cstdio>

#include "core/bounded_text.h"

namespace {

struct FormatName {
    std::uint32_t format;
    const char* name;
};

constexpr FormatName formatNames[] = {
    {gfx::Format::r8g8b8, "R8G8B8"},     {gfx::Format::a8r8g8b8, "A8R8G8B8"},
    {gfx::Format::x8r8g8b8, "X8R8G8B8"}, {gfx::Format::r5g6b5, "R5G6B5"},
    {gfx::Format::x1r5g5b5, "X1R5G5B5"}, {gfx::Format::a1r5g5b5, "A1R5G5B5"},
    {gfx::Format::a4r4g4b4, "A4R4G4B4"}, {gfx::Format::x4r4g4b4, "X4R4G4B4"},
};

const char* kindName(std::uint32_t kind) {
    switch (kind) {
        case gfx::DeviceType::hardware: return "HAL";
        case gfx::DeviceType::software: return "SW";
        default: return "unknown kind";
    }
}

}  // namespace

const char* formatName(std::uint32_t format) {
    for (const FormatName& entry : formatNames) {
        if (entry.format == format) return entry.name;
    }
    // describeDevice prints the number after this word, so an unlisted format can still be told:
    // 99 gives "format (99)".
    return "format";
}

void describeDevice(const DeviceFacts& facts, char* line, std::size_t capacity) {
    if (capacity == 0) return;
    const char* monitorName = "";
    int monitorNameLength = 0;
    if (facts.monitor) {
        monitorName = facts.monitor->adapterName;
        // The length goes to snprintf as a precision, so a name that fills its field without a
        // terminator is not read past its end.
        monitorNameLength = static_cast<int>(
            bounded::textLength(monitorName, sizeof facts.monitor->adapterName));
    }
    const char* adapterName = "";
    int adapterNameLength = 0;
    if (facts.adapter) {
        adapterName = facts.adapter->identifier.description;
        adapterNameLength = static_cast<int>(bounded::textLength(
            adapterName, sizeof facts.adapter->identifier.description));
    }
    // Monitors are shown from 1: index 0 prints 1, and -1 for none prints 0.
    std::snprintf(line, capacity,
                  "Orbivane device: monitor %d \"%.*s\", adapter %u \"%.*s\", %s, %s %u x %u, "
                  "%s (%u)\n",
                  facts.monitorIndex + 1, monitorNameLength, monitorName, facts.adapterIndex,
                  adapterNameLength, adapterName, kindName(facts.kind),
                  facts.windowed ? "windowed" : "full screen", facts.width, facts.height,
                  formatName(facts.format), facts.format);
}
