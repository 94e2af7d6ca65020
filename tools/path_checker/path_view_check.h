#pragma once
#include <vector>

#include "flight_samples.h"
#include "path_checker.h"

// What the camera shows: each visited planet in view and large for long
// enough, and some body in view for most of the flight. The frustum is the
// projection's at distance 1 with a half-extent of 0.5 on both axes, the part
// of the view every screen shape shows.
namespace pathcheck {

void checkViews(const std::vector<FlightSample>& samples, CheckReport& report);

}  // namespace pathcheck
