/*
 * Builds the scene's spheres, rings, sky box and quads on a recording device and checks the
 * vertices written into their buffers. Each builder returns a buffer; verticesOf copies its
 * recorded bytes into a typed vector, and the expect helpers compare that with computed positions
 * or literal tables. The sphere and ring checks rely on strip order, in which each column
 * contributes two neighbouring vertices. Other tests cover how buffers are created and locked,
 * which way the sky faces wind, and what a failed creation leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "testing/recording_device.h"
#include "scene/scene_geometry.h"

namespace {

using gfx::RecordingDevice;
using gfx::RecordingVertexBuffer;

// Allows for rounding in computed sphere and ring positions; the box and quad tables hold whole
// numbers and are compared exactly.
constexpr float tolerance = 1e-5f;

// Returns an empty vector for a null buffer or one of another type, so callers assert the size
// before indexing. The vertices are copied out, which lets a caller pass a builder's temporary
// result directly: the buffer may die at the end of that statement.
template <typename Vertex>
std::vector<Vertex> verticesOf(const std::unique_ptr<gfx::VertexBuffer>& buffer) {
    const auto* recorded = dynamic_cast<const RecordingVertexBuffer*>(buffer.get());
    if (!recorded) return {};
    // Vertex must match the layout the buffer was built with; the division only yields the right
    // count when the sizes agree.
    std::vector<Vertex> vertices(recorded->description().length / sizeof(Vertex));
    std::memcpy(vertices.data(), recorded->bytes(), vertices.size() * sizeof(Vertex));
    return vertices;
}

void expectPosition(const LitVertex& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

void expectSamePosition(const LitVertex& a, const LitVertex& b) { expectPosition(a, b.x, b.y, b.z); }

TEST(SceneGeometry, BuffersAreManagedWriteOnlyAndFilledByOneWholeLock) {
    RecordingDevice device;
    std::uint32_t count = 0;
    const auto sphere = buildSphere(device, 8, 8, count);
    const auto sky = buildSkyBox(device);
    ASSERT_TRUE(sphere && sky);
    struct Expected {
        const gfx::VertexBuffer* buffer;
        std::uint32_t length, format;
    };
    // The sphere's 144 vertices are 2 * (8 + 1) * 8: two per column, one column more than there
    // are slices, for each of 8 stacks. The sky box has 6 faces of 4.
    for (const Expected& e : {Expected{sphere.get(), 144 * 32, 274}, Expected{sky.get(), 24 * 20, 258}}) {
        const auto& recorded = dynamic_cast<const RecordingVertexBuffer&>(*e.buffer);
        EXPECT_EQ(recorded.description().length, e.length);
        EXPECT_EQ(recorded.description().vertexFormat, e.format);
        EXPECT_EQ(recorded.description().usage, gfx::Usage::writeOnly);
        EXPECT_EQ(recorded.description().pool, gfx::Pool::managed);
        EXPECT_EQ(recorded.lockCount(), 1u);
        EXPECT_FALSE(recorded.locked());
    }
    const std::size_t lock = device.log().find(gfx::CallKind::lockVertexBuffer);
    ASSERT_NE(lock, gfx::CallLog::notFound);
    const gfx::Call& call = device.log().calls()[lock];
    EXPECT_EQ(call.args[0], 0u);  // offset
    EXPECT_EQ(call.args[1], 0u);  // size: the whole buffer
    EXPECT_EQ(call.args[2], 0u);  // flags
}

TEST(SceneGeometry, SphereCountsFollowStacksAndSlices) {
    RecordingDevice device;
    // With stacks and slices both equal to detail, the count is 2 * (detail + 1) * detail: 4 gives
    // 2 * 5 * 4 = 40, and 64 gives 2 * 65 * 64 = 8320.
    const std::uint32_t expected[] = {40, 144, 544, 2112, 8320};
    for (std::uint32_t level = 0; level < geometry::sphereLevels; ++level) {
        const std::uint32_t detail = 4u << level;
        std::uint32_t count = 0;
        const auto sphere = buildSphere(device, detail, detail, count);
        EXPECT_EQ(count, expected[level]) << detail;
        EXPECT_EQ(verticesOf<LitVertex>(sphere).size(), expected[level]);
    }
}

TEST(SceneGeometry, CoarsestSphereStartsAtTheNorthPoleWithTheSeamAtPlusZ) {
    RecordingDevice device;
    std::uint32_t count = 0;
    const auto v = verticesOf<LitVertex>(buildSphere(device, 4, 4, count));
    ASSERT_EQ(v.size(), 40u);
    expectPosition(v[0], 0, 1, 0);
    EXPECT_FLOAT_EQ(v[0].u, 1);
    EXPECT_FLOAT_EQ(v[0].v, 0);
    const float half = std::sqrt(0.5f);
    // Index 1 is the lower vertex of column 0, one stack of four down from the pole. That is 45
    // degrees, hence equal y and z, and a quarter of the texture's height.
    expectPosition(v[1], 0, half, half);
    EXPECT_FLOAT_EQ(v[1].u, 1);
    EXPECT_FLOAT_EQ(v[1].v, 0.25f);
    expectPosition(v[8], 0, 1, 0);  // column 4 comes round to the seam
    EXPECT_FLOAT_EQ(v[8].u, 0);
    EXPECT_FLOAT_EQ(v[8].v, 0);
    for (const LitVertex& vertex : v) {
        // On a unit sphere about the origin the outward normal equals the position, so the two can
        // be compared directly.
        EXPECT_FLOAT_EQ(vertex.nx, vertex.x);
        EXPECT_FLOAT_EQ(vertex.ny, vertex.y);
        EXPECT_FLOAT_EQ(vertex.nz, vertex.z);
        EXPECT_NEAR(vertex.x * vertex.x + vertex.y * vertex.y + vertex.z * vertex.z, 1, 1e-5);
    }
}

// The strip runs from one stack into the next through degenerate triangles only.
TEST(SceneGeometry, EveryStackJoinsTheNextOnOneCircleOfLatitude) {
    RecordingDevice device;
    for (std::uint32_t detail : {4u, 16u, 64u}) {
        std::uint32_t count = 0;
        const auto v = verticesOf<LitVertex>(buildSphere(device, detail, detail, count));
        ASSERT_EQ(v.size(), count);
        for (std::uint32_t i = 0; i + 1 < detail; ++i) {
            // A stack takes 2 * (detail + 1) vertices, upper and lower alternating. For detail 4
            // and stack 0 the last lower vertex is 9 and the next stack's first upper one is 10.
            // They must coincide, or the strip would draw a visible sliver between stacks. The
            // loop ends one stack early because the last has no successor.
            const std::uint32_t lastLower = 2 * (detail + 1) * i + 2 * detail + 1;
            const std::uint32_t firstUpper = 2 * (detail + 1) * (i + 1);
            SCOPED_TRACE(testing::Message() << detail << " stack " << i);
            expectSamePosition(v[lastLower], v[firstUpper]);
        }
        // The last column repeats the first with u = 0, so the texture wraps once.
        expectSamePosition(v[2 * detail], v[0]);
        EXPECT_FLOAT_EQ(v[2 * detail].u, 0);
        expectPosition(v.back(), 0, -1, 0);  // ends at the south pole
    }
}

TEST(SceneGeometry, SaturnRingRunsOnceRoundWithTheOuterEdgeAtUZero) {
    RecordingDevice device;
    std::uint32_t count = 0;
    const auto v = verticesOf<LitVertex>(buildRing(device, 1.8f, 1.2f, 64, count));
    // 64 segments need 65 columns of an outer and an inner vertex, 130 in all; the extra column
    // closes the ring.
    EXPECT_EQ(count, 130u);
    ASSERT_EQ(v.size(), 130u);
    expectPosition(v[0], 0, 0, 1.8f);
    EXPECT_FLOAT_EQ(v[0].nz, 1.8f);  // the normal is the position, not a unit vector
    EXPECT_FLOAT_EQ(v[0].u, 0);
    EXPECT_FLOAT_EQ(v[0].v, 1);
    expectPosition(v[1], 0, 0, 1.2f);
    EXPECT_FLOAT_EQ(v[1].u, 1);
    EXPECT_FLOAT_EQ(v[1].v, 1);
    // Column 64 starts at index 128. It repeats the positions of column 0, but v has run from 1
    // down to 0, so the seam needs its own vertices.
    expectSamePosition(v[128], v[0]);
    expectSamePosition(v[129], v[1]);
    EXPECT_FLOAT_EQ(v[128].v, 0);
    EXPECT_FLOAT_EQ(v[129].v, 0);
    for (const LitVertex& vertex : v) EXPECT_EQ(vertex.y, 0);
}

TEST(SceneGeometry, SkyFacePlusXMapsUAcrossZFromPlusToMinus) {
    RecordingDevice device;
    const auto v = verticesOf<TexturedVertex>(buildSkyBox(device));
    ASSERT_EQ(v.size(), 24u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i].x, 1000);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i].z, v[i].u == 0 ? 1000 : -1000) << i;
    // Each face lies in one plane of the cube: one coordinate is constant on it.
    for (int face = 0; face < 6; ++face) {
        const TexturedVertex* f = &v[4 * face];
        const bool flatX = f[0].x == f[1].x && f[1].x == f[2].x && f[2].x == f[3].x;
        const bool flatY = f[0].y == f[1].y && f[1].y == f[2].y && f[2].y == f[3].y;
        const bool flatZ = f[0].z == f[1].z && f[1].z == f[2].z && f[2].z == f[3].z;
        // The three flags add up as integers. A sum of 2 would mean a face collapsed to a line,
        // and 0 a face that is not parallel to a side of the cube.
        EXPECT_EQ(flatX + flatY + flatZ, 1) << face;
    }
}

struct TexturedRow {
    float x, y, z, u, v;
};

void expectVertices(const std::vector<TexturedVertex>& built, const std::vector<TexturedRow>& rows) {
    // A fatal assertion in a helper leaves only the helper, which here prevents reading past the
    // shorter list; the calling test carries on.
    ASSERT_EQ(built.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TexturedVertex& b = built[i];
        const TexturedRow& r = rows[i];
        EXPECT_TRUE(b.x == r.x && b.y == r.y && b.z == r.z && b.u == r.u && b.v == r.v)
            << "vertex " << i << " is (" << b.x << ", " << b.y << ", " << b.z << "; " << b.u
            << ", " << b.v << ")";
    }
}

TEST(SceneGeometry, SkyBoxHasEveryVertexOfItsTable) {
    RecordingDevice device;
    // Four rows make one face, in strip order; the rows are therefore order-sensitive and cannot
    // be regrouped or sorted.
    const std::vector<TexturedRow> rows = {
        {1000, -1000, 1000, 0, 1},   {1000, 1000, 1000, 0, 0},    {1000, -1000, -1000, 1, 1},
        {1000, 1000, -1000, 1, 0},   {-1000, -1000, -1000, 0, 1}, {-1000, 1000, -1000, 0, 0},
        {-1000, -1000, 1000, 1, 1},  {-1000, 1000, 1000, 1, 0},   {-1000, 1000, 1000, 0, 1},
        {-1000, 1000, -1000, 0, 0},  {1000, 1000, 1000, 1, 1},    {1000, 1000, -1000, 1, 0},
        {-1000, -1000, -1000, 0, 1}, {-1000, -1000, 1000, 0, 0},  {1000, -1000, -1000, 1, 1},
        {1000, -1000, 1000, 1, 0},   {-1000, -1000, 1000, 0, 1},  {-1000, 1000, 1000, 0, 0},
        {1000, -1000, 1000, 1, 1},   {1000, 1000, 1000, 1, 0},    {1000, -1000, -1000, 0, 1},
        {1000, 1000, -1000, 0, 0},   {-1000, -1000, -1000, 1, 1}, {-1000, 1000, -1000, 1, 0},
    };
    expectVertices(verticesOf<TexturedVertex>(buildSkyBox(device)), rows);
}

// Seen from the centre, each face's first strip triangle must wind clockwise
// (the second is flipped by the strip) or the default culling removes it.
TEST(SceneGeometry, SkyFacesFaceTheCentreOfTheCube) {
    RecordingDevice device;
    const auto v = verticesOf<TexturedVertex>(buildSkyBox(device));
    ASSERT_EQ(v.size(), 24u);
    for (int face = 0; face < 6; ++face) {
        const TexturedVertex* f = &v[4 * face];
        // For face 0, a is (0, 2000, 0) and b is (0, 0, -2000), so a x b is (-4000000, 0, 0). Its
        // dot product with the corner at x = 1000 is negative: the normal points towards the
        // centre, where the viewer stands.
        const float ax = f[1].x - f[0].x, ay = f[1].y - f[0].y, az = f[1].z - f[0].z;
        const float bx = f[2].x - f[0].x, by = f[2].y - f[0].y, bz = f[2].z - f[0].z;
        // In a left-handed world a clockwise triangle's a x b points back at the viewer.
        const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        EXPECT_LT(nx * f[0].x + ny * f[0].y + nz * f[0].z, 0) << "face " << face;
    }
}

TEST(SceneGeometry, QuadsHaveEveryVertexOfTheirTables) {
    RecordingDevice device;
    // The sprite's v grows with y; the label's and the lit sprite's fall, so images stand upright.
    expectVertices(verticesOf<TexturedVertex>(buildSpriteQuad(device)),
                   {{-1, -1, 0, 0, 0}, {-1, 1, 0, 0, 1}, {1, -1, 0, 1, 0}, {1, 1, 0, 1, 1}});
    expectVertices(verticesOf<TexturedVertex>(buildLabelQuad(device)),
                   {{-2, -1, 0, 0, 1}, {-2, 1, 0, 0, 0}, {2, -1, 0, 1, 1}, {2, 1, 0, 1, 0}});
    const auto lit = verticesOf<LitVertex>(buildLitSpriteQuad(device));
    // The normals are checked in the loop and then dropped, so the lit quad can go through the
    // same table comparison as the others.
    std::vector<TexturedVertex> litPlaces;
    for (const LitVertex& vertex : lit) {
        EXPECT_TRUE(vertex.nx == 0 && vertex.ny == 0 && vertex.nz == 1);
        litPlaces.push_back(TexturedVertex{vertex.x, vertex.y, vertex.z, vertex.u, vertex.v});
    }
    expectVertices(litPlaces,
                   {{-1, -1, 0, 0, 1}, {-1, 1, 0, 0, 0}, {1, -1, 0, 1, 1}, {1, 1, 0, 1, 0}});
}

TEST(SceneGeometry, FailedCreationGivesNoBufferButStillTheCount) {
    RecordingDevice device;
    // The argument counts creations from here, so 1 makes the very next one fail. It is armed
    // again before the ring.
    device.vertexBufferCreation.arm(1);
    std::uint32_t count = 0;
    EXPECT_EQ(buildSphere(device, 4, 4, count), nullptr);
    EXPECT_EQ(count, 40u);
    device.vertexBufferCreation.arm(1);
    EXPECT_EQ(buildRing(device, 1.24f, 1.1f, 64, count), nullptr);
    // The variable still held 40 from the sphere, so 130 proves that the ring builder wrote its
    // own count despite the failure.
    EXPECT_EQ(count, 130u);
    EXPECT_EQ(device.live().vertexBuffers, 0);
}

}  // namespace
