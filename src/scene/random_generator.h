#pragma once
#include <cstdint>

// Linear congruential generator of the dust spawns.
struct RandomGenerator {
    std::uint32_t seed = 0;

    // A number in low ... high; the remainder is taken on the unsigned seed.
    std::uint32_t nextRandom(std::uint32_t low, std::uint32_t high);
};
