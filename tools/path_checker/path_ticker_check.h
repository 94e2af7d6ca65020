#pragma once
#include <string>

#include "path_checker.h"

// Runs the real scene over the path at 60 frames per second at each camera
// speed and checks that every planet it visits has its lines typed out in full.
namespace pathcheck {

void checkTicker(const std::string& text, const PathFacts& facts, const SpeedFactors& factors,
                 CheckReport& report);

}  // namespace pathcheck
