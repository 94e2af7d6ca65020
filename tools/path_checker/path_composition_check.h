#pragma once
#include <string>

#include "path_checker.h"

// What a viewer sees of the flight on a 1024 x 768 screen, at each camera
// speed, through the real scene: visited planets lit and whole on screen, the
// Sun's flare away from the middle, labels clear of each other and of the
// edges, something always moving, and the panel's planet on screen.
namespace pathcheck {

// One figure, its limit, and whether the flight must stay at or above it
// (a share of time that should be large) or at or below it.
struct CompositionRule {
    const char* heading;
    const char* meaning;
    float limit;
    bool atLeast;
    float (*figure)(const CompositionFigures&);
};

const CompositionRule* compositionRules(int& count);

void checkComposition(const std::string& text, const PathFacts& facts, const SpeedFactors& factors,
                      CheckReport& report);

}  // namespace pathcheck
