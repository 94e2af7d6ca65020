#pragma once
#include <cstddef>
#include <cstdint>

#include "display/adapter_records.h"
#include "display/monitors.h"

// The line the host writes to the debugger output for every device it
// creates, so a black screen can be told apart from a missing device.
struct DeviceFacts {
    std::int32_t monitorIndex = -1;
    const MonitorRecord* monitor = nullptr;  // null when the adapter drives none
    std::uint32_t adapterIndex = 0;
    const AdapterRecord* adapter = nullptr;
    std::uint32_t kind = 0;
    bool windowed = false;
    std::uint32_t width = 0, height = 0, format = 0;
};

// Writes one terminated line into the buffer, truncated to fit.
void describeDevice(const DeviceFacts& facts, char* line, std::size_t capacity);
