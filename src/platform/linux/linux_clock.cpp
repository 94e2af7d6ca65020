/*
 * Derives both clocks from a single monotonic reading, so setting the system's date does not make
 * them jump.
 */
#include "platform/linux/linux_clock.h"

#include <time.h>

namespace {
constexpr std::int64_t nanosecondsPerSecond = 1000000000;

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * nanosecondsPerSecond + now.tv_nsec;
}
}  // namespace

bool LinuxClock::queryPerformanceFrequency(std::int64_t& ticksPerSecond) {
    ticksPerSecond = nanosecondsPerSecond;
    return true;
}

std::int64_t LinuxClock::queryPerformanceCounter() { return monotonicNanoseconds(); }

std::uint32_t LinuxClock::milliseconds() {
    // The cast keeps the low 32 bits: 4294967296 ms becomes 0. Intervals should be taken by
    // unsigned subtraction.
    return static_cast<std::uint32_t>(monotonicNanoseconds() / 1000000);
}
