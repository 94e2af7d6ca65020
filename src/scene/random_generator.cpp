#include "scene/random_generator.h"

std::uint32_t RandomGenerator::nextRandom(std::uint32_t low, std::uint32_t high) {
    seed = seed * 1664525u + 1013904223u;  // modulo 2^32 by unsigned wrap-around
    const std::uint32_t span = high - low + 1u;
    // A span of 0 means the whole 32-bit range: every seed is a valid offset.
    return low + (span == 0 ? seed : seed % span);
}
