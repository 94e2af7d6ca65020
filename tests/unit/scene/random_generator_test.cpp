/*
 * Checks the generator's recurrence on the raw 32-bit state, then how a draw is reduced to an
 * inclusive range.
 */
#include "scene/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(RandomGenerator, StepsTheSeedByTheLinearCongruence) {
    RandomGenerator random;
    const std::uint32_t states[] = {1013904223u, 1196435762u, 3519870697u, 2868466484u};
    for (std::uint32_t state : states) {
        // This range spans 2^32 values, so its size wraps to 0 in 32 bits; the draw must then be
        // the state itself.
        EXPECT_EQ(random.nextRandom(0, 0xFFFFFFFFu), state);
        EXPECT_EQ(random.seed, state);
    }
}

TEST(RandomGenerator, TakesTheRemainderOnTheUnsignedSeed) {
    struct Case {
        std::uint32_t seed, low, high, expected;
    };
    // For seed 0 the remainder is 49, so 149 is expected.
    const Case cases[] = {
        {0, 100, 150, 100 + 1013904223u % 51},
        {1, 0, 20, (1664525u + 1013904223u) % 21},
        {1234, 0, 300, 3067928073u % 301},  // the state exceeds 2^31: no sign creeps in
        {7, 5, 5, 5},
    };
    for (const Case& c : cases) {
        RandomGenerator random{c.seed};
        EXPECT_EQ(random.nextRandom(c.low, c.high), c.expected) << c.seed;
    }
}

}  // namespace
