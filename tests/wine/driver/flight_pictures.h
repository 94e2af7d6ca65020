#pragma once

#include "report.h"
#include "screen_image.h"

#include <windows.h>

#include <functional>

// The flight as a viewer sees it: pictures of the screen, judged by colour.

struct Rgb {
    int r, g, b;
};
using PixelTest = std::function<bool(const Rgb&)>;

bool bright(const Rgb& p);       // a star, a lit planet or a glow
bool dark(const Rgb& p);         // the space between them
bool jupiterFace(const Rgb& p);  // orange-brown, even on the night side
bool yellow(const Rgb& p);       // the frame-rate text
bool lightGrey(const Rgb& p);    // the preview title

// A rectangle given in fractions of the picture's size.
RECT pictureRect(const ScreenImage& picture, double left, double top, double right,
                 double bottom);
// Pixels of the region (picture coordinates, clipped to it) that pass the test.
int countPixels(const ScreenImage& picture, const RECT& region, const PixelTest& test);
int countPixels(const ScreenImage& picture, const PixelTest& test);
// Pixels in the largest 4-connected patch of pixels that pass the test.
int largestPatch(const ScreenImage& picture, const PixelTest& test);
// Share of pixels whose colour differs by more than a little between two pictures.
double changedShare(const ScreenImage& a, const ScreenImage& b);

// Waits for the first frame of the flight (stars on a mostly dark screen), then
// a little longer, and takes the picture.
ScreenImage settledPicture(Report& report, const RECT& area);

// Saves the picture in the scenario's folder for a person to look at.
void keep(Report& report, const ScreenImage& picture, const char* name);
