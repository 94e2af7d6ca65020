/*
 * Formats the facts of one created device as a single line of text. The names are first measured
 * within their fixed fields, then printed with an explicit precision, and a missing monitor or
 * adapter record gives an empty name.
 */
#include "display/device_report.h"

#include <cstdio>

#include "core/bounded_text.h"
#include "gfx/pixel_formats.h"

namespace {

const char* kindName(std::uint32_t kind) {
    switch (kind) {
        case gfx::DeviceType::hardware: return "HAL";
        case gfx::DeviceType::software: return "SW";
        default: return "unknown kind";
    }
}

}  // namespace

void describeDevice(const DeviceFacts& facts, char* line, std::size_t capacity) {
    // A buffer of no bytes cannot hold even the terminator, so it is left untouched.
    if (capacity == 0) return;
    const char* monitorName = "";
    int monitorNameLength = 0;
    if (facts.monitor) {
        monitorName = facts.monitor->adapterName;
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
    // The monitor number is printed from 1 and the adapter ordinal from 0: monitorIndex 0 shows as
    // 1, and the default -1 shows as 0.
    std::snprintf(line, capacity,
                  "Orbivane device: monitor %d \"%.*s\", adapter %u \"%.*s\", %s, %s %u x %u, "
                  "%s (%u)\n",
                  facts.monitorIndex + 1, monitorNameLength, monitorName, facts.adapterIndex,
                  adapterNameLength, adapterName, kindName(facts.kind),
                  facts.windowed ? "windowed" : "full screen", facts.width, facts.height,
                  gfx::pixelFormat(facts.format).name, facts.format);
}
