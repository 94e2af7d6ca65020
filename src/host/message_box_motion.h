#pragma once
#include "core/rect.h"
#include "display/monitors.h"

// The error's box over one saver window: where it starts and how it drifts and
// bounces off the edges of its area. Coordinates are the window's client ones.
namespace messageBox {

constexpr float width = 300;
constexpr float height = 150;

bool isPlaced(const MessageBoxState& box);
// The box with its corners cut to whole pixels.
Rect pixelRect(const MessageBoxState& box);

// The preview's box fills the area and stays; elsewhere it starts in the middle,
// moving a tenth of the area's width and a twentieth of its height per second.
void place(MessageBoxState& box, const Rect& area, bool fillArea);

// One step of dt seconds: a box that would leave the area reverses first.
void move(MessageBoxState& box, const Rect& area, float dt);

}  // namespace messageBox
