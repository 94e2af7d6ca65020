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

// Where the texts are: the panel's lines in the lower half, typed in cyan
// (--red-val 0 --green-val 255 --blue-val 255, a colour no planet has), and
// the yellow frame rate in the top left corner.
struct TextMeasures {
    int panelTop = -1, panelBottom = -1, panelLeft = -1, panelRight = -1;  // -1: none
    int frameRatePixels = 0;
    int frameRateRight = -1, frameRateBottom = -1;
};
TextMeasures measureTexts(const Picture& picture);
