#pragma once
#include <cstdint>

#include "gfx/types.h"
#include "scene/camera_path_table.h"

// What each shipped camera path must be: the binding facts of its resource and
// the design goals the flight has to meet.
namespace pathcheck {

struct PathFacts {
    int resourceId;  // its file: cameraPathFileName
    std::int32_t keyCount;
    float lastKeyTime;
    const float* allowedSteps;
    int allowedStepCount;
    gfx::Vector3 firstPosition, firstLookAt, lastPosition, lastLookAt;
    float xMin, xMax, zMin, zMax;
    float cameraYMin, cameraYMax;  // over the keys
    float lookAtYMax;              // look-at y lies in 0..lookAtYMax
    bool tangentYFree;             // position tangents may leave the plane
    float unreadTrailingKeyTime;   // < 0: nothing follows the last line feed
    bool endsWithEmptyLine;
    std::uint32_t requiredVisits;  // bit per body index passed within 8 radii
    float minimumVisitGap;         // seconds between leaving one body and reaching the next
};

constexpr std::uint32_t allPlanets = 0x3FE;  // bodies 1 to 9

const PathFacts* factsForResource(int resourceId);
const PathFacts* allPathFacts(int& count);

}  // namespace pathcheck
