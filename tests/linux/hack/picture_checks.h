#pragma once
#include <cstdint>

#include "x_test_session.h"

// What the flight's pictures show, measured over a grabbed window.
struct FlightMeasures {
    double starShare = 0;       // pixels bright enough to be stars or lit bodies
    int planetPixels = 0;       // the largest patch of strong colour: the nearest planet
    double planetAspect = 0;    // width / height of its bounds: 1 for a round disc
    double lightSides = 0;      // brightness of the planet's brighter half over its darker half
    int labelPixels = 0;        // near-white pixels in the upper half, where the names float
    int panelPixels = 0;        // pixels of the panel's yellow text in the bottom quarter
};

FlightMeasures measure(const Picture& picture);
