#pragma once

#include "report.h"
#include "screen_capture.h"

#include <windows.h>

// The flight as a viewer sees it: pictures of the screen, judged by colour.

bool bright(const Rgb& p);     // a star, a lit planet or a glow
bool dark(const Rgb& p);       // the space between them
bool jupiterFace(const Rgb& p);  // orange-brown, even on the night side
bool yellow(const Rgb& p);     // the frame-rate text

// A rectangle given in fractions of the shot's size.
RECT shotRect(const Screenshot& shot, double left, double top, double right, double bottom);

// Waits for the first frame of the flight (stars on a mostly dark screen), then
// a little longer, and takes the picture.
Screenshot settledShot(Report& report, const RECT& area);

// Saves the picture for a person to look at, when the runner asks for that.
void keep(Report& report, const Screenshot& shot, const char* name);
