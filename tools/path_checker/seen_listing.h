#pragma once
#include <string>

// What a viewer sees of a flight, moment by moment, for choosing the pinned
// moments of the picture tests: a line per moment (saver seconds, after the time
// factor), listing each body whose centre is on the 1024 x 768 screen with a disc
// of 2 px or more as name(x,y r=radius), marked " name cut" when its readable
// label crosses an edge, and "name's name cut" for a cut label whose body is off
// screen; "-" when there is none.
namespace pathcheck {

std::string seenListing(const std::string& pathText, float factor, double from, double to,
                        double step);

}  // namespace pathcheck
