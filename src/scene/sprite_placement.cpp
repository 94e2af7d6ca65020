/*
 * Builds a sprite's world matrix from its scale, the inverse view and its position.
 */
#include "scene/sprite_placement.h"

#include "gfx/d3dx.h"

gfx::Matrix cameraFacingWorld(const gfx::Matrix& inverseView, const gfx::Vector3& scale,
                              const gfx::Vector3& position) {
    gfx::Matrix world, scaling;
    gfx::matrixMultiply(world, gfx::matrixScaling(scaling, scale.x, scale.y, scale.z), inverseView);
    // The product's last row still holds the inverse view's translation, the eye position, and
    // must give way to the sprite's own.
    world.m[3][0] = position.x;
    world.m[3][1] = position.y;
    world.m[3][2] = position.z;
    return world;
}
