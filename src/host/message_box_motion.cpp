/*
 * Keeps the error box's position and velocity in floats and cuts them to pixels only for drawing,
 * so slow drift is not lost between steps. A box must be placed before it is moved; a width of
 * zero marks one that has not been.
 */
#include "host/message_box_motion.h"

namespace {
float asFloat(std::int32_t value) { return static_cast<float>(value); }

// Reverses a velocity that would carry the box past the far edge while moving
// towards it, or past the near edge while moving towards that.
void bounce(float position, float size, float& velocity, float dt, std::int32_t nearEdge,
            std::int32_t farEdge) {
    // The direction is tested too, so a box already beyond an edge but heading back is not turned
    // round again. With x 495, width 300, velocity 80 and dt 0.1, the right side would reach 803
    // of 800, so velocity becomes -80 and move takes x to 487.
    const float step = dt * velocity;
    if (position + size + step > asFloat(farEdge) && velocity > 0)
        velocity = -velocity;
    else if (position + step < asFloat(nearEdge) && velocity < 0)
        velocity = -velocity;
}
}  // namespace

bool messageBox::isPlaced(const MessageBoxState& box) { return box.width != 0; }

Rect messageBox::pixelRect(const MessageBoxState& box) {
    return Rect{static_cast<std::int32_t>(box.x), static_cast<std::int32_t>(box.y),
                static_cast<std::int32_t>(box.x + box.width),
                static_cast<std::int32_t>(box.y + box.height)};
}

void messageBox::place(MessageBoxState& box, const Rect& area, bool fillArea) {
    if (fillArea) {
        // With zero velocity neither test in bounce can pass, so later moves leave this box where
        // it is.
        box = MessageBoxState{0, 0, asFloat(area.right - area.left), asFloat(area.bottom - area.top),
                              0, 0};
        return;
    }
    box.width = width;
    box.height = height;
    box.x = (asFloat(area.left + area.right) - width) * 0.5f;
    box.y = (asFloat(area.top + area.bottom) - height) * 0.5f;
    box.velocityX = asFloat(area.width()) * 0.1f;
    box.velocityY = asFloat(area.height()) * 0.05f;
}

void messageBox::move(MessageBoxState& box, const Rect& area, float dt) {
    bounce(box.x, box.width, box.velocityX, dt, area.left, area.right);
    bounce(box.y, box.height, box.velocityY, dt, area.top, area.bottom);
    box.x += dt * box.velocityX;
    box.y += dt * box.velocityY;
}
