/*
 * Holds the expected values of each camera path in one constant table and gives access to it by
 * resource id or as a whole. The rows live as long as the program, so callers may keep the
 * pointers they get. Step lists are shared between rows and stored as a pointer with a count,
 * which must match.
 */
#include "path_facts.h"

#include <iterator>

namespace pathcheck {
namespace {

// With a single allowed step, key count and last key time depend on each other: 53 keys make 52
// steps of 5 s, so the last key is at 260 s. Change them together.
constexpr float fiveSeconds[] = {5};
constexpr float unevenSteps[] = {3, 4, 5, 6, 8, 20, 40};

// Uses the same numbering as the bodiesPassed mask of the flight check: bit(5) is 0x20.
constexpr std::uint32_t bit(int body) { return 1u << body; }

// Bodies: 1 Pluto, 2 Neptune, 3 Uranus, 4 Saturn, 5 Jupiter, 6 Mars, 7 Earth, 8 Venus, 9 Mercury.
const PathFacts shippedPaths[] = {
    {IDR_CAMERA_QUICK_TRAVEL, 53, 260, fiveSeconds, 1,
     {386.64f, 0, 31.04f}, {399.52f, 0, 49.68f}, {366.2f, 0, 33.64f}, {393.08f, 0, 50.92f},
     145.96f, 587.9f, 31.04f, 993.52f, 0, 0, 0, false, 265, false, allPlanets, 5},
    {IDR_CAMERA_SLOW_ACROSS, 187, 950, unevenSteps, static_cast<int>(std::size(unevenSteps)),
     {184, 0, 982.7f}, {173.96f, 0, 958.96f}, {209.36f, 0, 1011.576f}, {208.24f, 0, 964.024f},
     143.272f, 592.968f, 47.488f, 1038.096f, 0, 0, 0, false, -1, false, allPlanets, 5},
    {IDR_CAMERA_SPACE_RACE, 44, 215, fiveSeconds, 1,
     {376.96f, 0, 5.52f}, {397.68f, 0, 46.32f}, {387.24f, 0, -48.8f}, {397.2f, 0, 30},
     143.64f, 642.44f, -48.8f, 1015.64f, 0, 0, 0, false, -1, false,
     bit(1) | bit(2) | bit(3) | bit(5) | bit(7) | bit(9), 5},
    {IDR_CAMERA_FLY_AND_FLY, 85, 420, fiveSeconds, 1,
     {523.84f, 2, 620.48f}, {482.92f, 0, 577.24f}, {560.44f, 2, 636.52f}, {534.96f, 0, 604.88f},
     124.36f, 625.44f, 16.24f, 974.24f, 1, 2, 0, true, -1, true,
     bit(2) | bit(3) | bit(4) | bit(5) | bit(6) | bit(7) | bit(8) | bit(9), 5},
    {IDR_CAMERA_PLANET_JUMPING, 48, 235, fiveSeconds, 1,
     {267.76f, 0, 16.04f}, {330.16f, 0, 35.08f}, {232.72f, 0, -26.92f}, {0, 0, 0},
     145.6f, 633.04f, -71.56f, 969.68f, 0, 15, 2, true, -1, false,
     bit(1) | bit(2) | bit(3) | bit(4) | bit(5) | bit(6) | bit(7) | bit(8) | bit(9), 5},
};

}  // namespace

// Gives null when no row has this id, so callers must test the result.
const PathFacts* factsForResource(int resourceId) {
    for (const PathFacts& facts : shippedPaths) {
        if (facts.resourceId == resourceId) return &facts;
    }
    return nullptr;
}

const PathFacts* allPathFacts(int& count) {
    count = static_cast<int>(std::size(shippedPaths));
    return shippedPaths;
}

}  // namespace pathcheck
