#pragma once
#include <cstdint>

// A pre-transformed, coloured, textured vertex (XYZRHW | DIFFUSE | TEX1):
// screen position in pixels, depth, reciprocal w, ARGB colour, texture coordinates.
struct ScreenVertex {
    float x, y, z, rhw;
    std::uint32_t colour;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28, "the vertex format's stride");
