#pragma once
#include <cstdint>

// What this process was started to do.
enum class RunMode : std::int32_t {
    Settings = 0,
    Preview = 1,
    Saver = 2,
    Windowed = 3,
    SetPassword = 4,
};
