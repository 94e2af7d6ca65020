#pragma once
#include <cstdint>
#include <memory>

#include "gfx/device.h"

// The scene's fixed geometry: vertex layouts and the builders of the spheres
// and rings. Every buffer is managed and write-only, filled once by one lock.

struct TexturedVertex {
    float x, y, z;
    float u, v;
};

struct LitVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

static_assert(sizeof(TexturedVertex) == 20, "TexturedVertex is packed as the device reads it");
static_assert(sizeof(LitVertex) == 32, "LitVertex is packed as the device reads it");

namespace geometry {
constexpr std::uint32_t skyBoxVertices = 24;
constexpr std::uint32_t quadVertices = 4;
constexpr std::uint32_t sphereLevels = 5;
constexpr std::uint32_t ringSegments = 64;
}  // namespace geometry

std::unique_ptr<gfx::VertexBuffer> buildSkyBox(gfx::Device& device);
std::unique_ptr<gfx::VertexBuffer> buildSpriteQuad(gfx::Device& device);
std::unique_ptr<gfx::VertexBuffer> buildLabelQuad(gfx::Device& device);
std::unique_ptr<gfx::VertexBuffer> buildLitSpriteQuad(gfx::Device& device);
// A unit sphere, one strip; writes 2 x stacks x (slices + 1) to count first.
std::unique_ptr<gfx::VertexBuffer> buildSphere(gfx::Device& device, std::uint32_t stacks,
                                               std::uint32_t slices, std::uint32_t& count);
// A flat annulus in the XZ plane, one strip; writes 2 x (segments + 1) to count first.
std::unique_ptr<gfx::VertexBuffer> buildRing(gfx::Device& device, float outerRadius,
                                             float innerRadius, std::uint32_t segments,
                                             std::uint32_t& count);
