/*
 * Builds the vertex buffers of the sky box, the quads, the spheres and the rings. The small shapes
 * are constant tables copied as they are; spheres and rings are computed straight into the locked
 * buffer. Both ways end in makeFilledBuffer, which returns null if the buffer cannot be created or
 * locked, so callers must test the result. The shapes are laid out as triangle strips, so the
 * order of the vertices matters.
 */
#include "scene/scene_geometry.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float pi = 3.1415927f;
constexpr float twoPi = 6.2831855f;
// The cube's corners lie about 1732 from its centre, within the far plane of 3000 that the
// renderer sets.
constexpr float sky = 1000.0f;  // half the size of the sky cube

// Faces +X, -X, +Y, -Y, +Z, -Z; each strip is front-facing from inside the cube.
const TexturedVertex skyBoxVertices[geometry::skyBoxVertices] = {
    {sky, -sky, sky, 0, 1},   {sky, sky, sky, 0, 0},   {sky, -sky, -sky, 1, 1},
    {sky, sky, -sky, 1, 0},   {-sky, -sky, -sky, 0, 1}, {-sky, sky, -sky, 0, 0},
    {-sky, -sky, sky, 1, 1},  {-sky, sky, sky, 1, 0},  {-sky, sky, sky, 0, 1},
    {-sky, sky, -sky, 0, 0},  {sky, sky, sky, 1, 1},   {sky, sky, -sky, 1, 0},
    {-sky, -sky, -sky, 0, 1}, {-sky, -sky, sky, 0, 0}, {sky, -sky, -sky, 1, 1},
    {sky, -sky, sky, 1, 0},   {-sky, -sky, sky, 0, 1}, {-sky, sky, sky, 0, 0},
    {sky, -sky, sky, 1, 1},   {sky, sky, sky, 1, 0},   {sky, -sky, -sky, 0, 1},
    {sky, sky, -sky, 0, 0},   {-sky, -sky, -sky, 1, 1}, {-sky, sky, -sky, 1, 0},
};

// Texture v grows with y: glows and dust are symmetric, so no image turns over.
const TexturedVertex spriteQuadVertices[geometry::quadVertices] = {
    {-1, -1, 0, 0, 0}, {-1, 1, 0, 0, 1}, {1, -1, 0, 1, 0}, {1, 1, 0, 1, 1}};

// Twice as wide as high, v falling with y so that a name stands upright.
const TexturedVertex labelQuadVertices[geometry::quadVertices] = {
    {-2, -1, 0, 0, 1}, {-2, 1, 0, 0, 0}, {2, -1, 0, 1, 1}, {2, 1, 0, 1, 0}};

// The four normals point along +Z; v falls with y, as in the label quad.
const LitVertex litSpriteQuadVertices[geometry::quadVertices] = {
    {-1, -1, 0, 0, 0, 1, 0, 1},
    {-1, 1, 0, 0, 0, 1, 0, 0},
    {1, -1, 0, 0, 0, 1, 1, 1},
    {1, 1, 0, 0, 0, 1, 1, 0}};

// Creates a managed write-only buffer and lets `fill` write it through one lock.
template <typename Fill>
std::unique_ptr<gfx::VertexBuffer> makeFilledBuffer(gfx::Device& device, std::uint32_t length,
                                                    std::uint32_t vertexFormat, Fill fill) {
    std::unique_ptr<gfx::VertexBuffer> buffer;
    if (failed(device.createVertexBuffer(length, gfx::Usage::writeOnly, vertexFormat,
                                         gfx::Pool::managed, buffer))) {
        return nullptr;
    }
    void* data = nullptr;
    // Offset and size 0 lock the whole buffer. If the lock fails, the buffer is freed on return.
    if (failed(buffer->lock(0, 0, &data, 0)) || data == nullptr) return nullptr;
    // The buffer is write-only: fill must stay within the length asked for above and read nothing
    // back.
    fill(data);
    buffer->unlock();
    return buffer;
}

// Taking the array by reference keeps its length, so sizeof covers all of it: 24 sky vertices of
// 20 bytes make 480. The caller must pass the format that matches Vertex.
template <typename Vertex, std::size_t N>
std::unique_ptr<gfx::VertexBuffer> buildFixedBuffer(gfx::Device& device,
                                                    const Vertex (&vertices)[N],
                                                    std::uint32_t vertexFormat) {
    return makeFilledBuffer(device, static_cast<std::uint32_t>(sizeof vertices), vertexFormat,
                            [&](void* data) { std::memcpy(data, vertices, sizeof vertices); });
}

// phi runs from the +Y pole at 0 to the -Y pole at pi; theta turns from +Z at 0 toward +X. On a
// unit sphere the normal equals the position.
LitVertex unitSphereVertex(float theta, float phi, float u, float v) {
    const float x = std::sin(theta) * std::sin(phi);
    const float y = std::cos(phi);
    const float z = std::cos(theta) * std::sin(phi);
    return LitVertex{x, y, z, x, y, z, u, v};
}

// The normal is the position itself: horizontal, as long as the radius.
LitVertex ringVertex(float theta, float radius, float u, float v) {
    const float x = std::sin(theta) * radius;
    const float z = std::cos(theta) * radius;
    return LitVertex{x, 0, z, x, 0, z, u, v};
}

}  // namespace

std::unique_ptr<gfx::VertexBuffer> buildSkyBox(gfx::Device& device) {
    return buildFixedBuffer(device, skyBoxVertices, gfx::VertexFormat::textured);
}

std::unique_ptr<gfx::VertexBuffer> buildSpriteQuad(gfx::Device& device) {
    return buildFixedBuffer(device, spriteQuadVertices, gfx::VertexFormat::textured);
}

std::unique_ptr<gfx::VertexBuffer> buildLabelQuad(gfx::Device& device) {
    return buildFixedBuffer(device, labelQuadVertices, gfx::VertexFormat::textured);
}

std::unique_ptr<gfx::VertexBuffer> buildLitSpriteQuad(gfx::Device& device) {
    return buildFixedBuffer(device, litSpriteQuadVertices, gfx::VertexFormat::lit);
}

// Steps and angles are single-precision products, never running sums, so the
// last column lands exactly where the formula puts it.
std::unique_ptr<gfx::VertexBuffer> buildSphere(gfx::Device& device, std::uint32_t stacks,
                                               std::uint32_t slices, std::uint32_t& count) {
    // Each stack takes two vertices per column, and there is one column more than slices: 4 stacks
    // and 4 slices give 2 x 4 x 5 = 40.
    count = 2 * stacks * (slices + 1);
    const float stackStep = pi / static_cast<float>(stacks);
    const float sliceStep = twoPi / static_cast<float>(slices);
    const auto length = static_cast<std::uint32_t>(count * sizeof(LitVertex));
    return makeFilledBuffer(device, length, gfx::VertexFormat::lit, [&](void* data) {
        auto* out = static_cast<LitVertex*>(data);
        // The stacks join into one strip without extra vertices: a stack's last vertex and the
        // next one's first share a position up to rounding, so the triangles between them have
        // practically no area. The even number of vertices per stack keeps the winding the same.
        for (std::uint32_t i = 0; i < stacks; ++i) {
            const float upperPhi = static_cast<float>(i) * stackStep;
            const float lowerPhi = static_cast<float>(i + 1) * stackStep;
            const float upperV = static_cast<float>(i) / static_cast<float>(stacks);
            const float lowerV = static_cast<float>(i + 1) / static_cast<float>(stacks);
            // The column j = slices repeats the first position with u = 0 instead of 1, so the
            // texture closes at the seam.
            for (std::uint32_t j = 0; j <= slices; ++j) {
                const float theta = static_cast<float>(j) * sliceStep;
                const float u = 1.0f - static_cast<float>(j) / static_cast<float>(slices);
                *out++ = unitSphereVertex(theta, upperPhi, u, upperV);
                *out++ = unitSphereVertex(theta, lowerPhi, u, lowerV);
            }
        }
    });
}

std::unique_ptr<gfx::VertexBuffer> buildRing(gfx::Device& device, float outerRadius,
                                             float innerRadius, std::uint32_t segments,
                                             std::uint32_t& count) {
    // The extra column closes the ring: its vertices lie where the first ones do, with v = 0
    // instead of 1.
    count = 2 * (segments + 1);
    const float step = twoPi / static_cast<float>(segments);
    const auto length = static_cast<std::uint32_t>(count * sizeof(LitVertex));
    return makeFilledBuffer(device, length, gfx::VertexFormat::lit, [&](void* data) {
        auto* out = static_cast<LitVertex*>(data);
        for (std::uint32_t j = 0; j <= segments; ++j) {
            const float theta = static_cast<float>(j) * step;
            // v runs once round the ring while u crosses it, 0 at the outer edge and 1 at the
            // inner.
            const float v = 1.0f - static_cast<float>(j) / static_cast<float>(segments);
            *out++ = ringVertex(theta, outerRadius, 0, v);
            *out++ = ringVertex(theta, innerRadius, 1, v);
        }
    });
}
