#include "scene/lens_flare.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gfx/d3dx.h"
#include "gfx/vector_math.h"

namespace {

const float root2 = std::sqrt(2.0f);

class LensFlare : public ::testing::Test {
protected:
    void SetUp() override { buildCatalogue(catalogue); }
    const gfx::Vector3& sun() const { return catalogue.planets[body::sun].position; }

    Catalogue catalogue;
};

TEST_F(LensFlare, PlacesTheSpritesOnTheLineThroughTheSun) {
    // Looking along +z from below the plane: the Sun lies 0.1 above the view
    // centre on the plane 1.01 units ahead.
    const gfx::Vector3 eye = {160, -10, 1040};
    updateFlare(catalogue, eye, eye + gfx::Vector3{0, 0, 1});
    ASSERT_TRUE(catalogue.flareVisible);
    for (const FlareElement& element : catalogue.flare) {
        EXPECT_FLOAT_EQ(element.placedPosition.x, 160);
        EXPECT_NEAR(element.placedPosition.y, -10 + 0.101f * element.linePosition, 1e-5);
        EXPECT_FLOAT_EQ(element.placedPosition.z, 1041.01f);
        EXPECT_FLOAT_EQ(element.placedSize, root2 * element.sizeFactor);
    }
}

TEST_F(LensFlare, ScaleIsRootTwoInTheXYPlaneAndZeroAlongZ) {
    struct Case {
        gfx::Vector3 line;
        float scale;
    };
    const Case cases[] = {
        {{0, 0.3f, 0}, root2}, {{-2, 0, 0}, root2}, {{3, 4, 0}, root2},
        {{0, 0, 5}, 0},        {{0, 0, -0.01f}, 0}, {{0, 0, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(flareScale(c.line), c.scale, 1e-6) << c.line.z;
}

TEST_F(LensFlare, SpritesHaveNoSizeWhenTheLineRunsAlongZ) {
    // Looking along +x with the Sun a little further in +z.
    const gfx::Vector3 eye = {60, 0, 1130};
    updateFlare(catalogue, eye, eye + gfx::Vector3{1, 0, 0});
    ASSERT_TRUE(catalogue.flareVisible);
    EXPECT_NEAR(catalogue.flare[0].placedSize, 0, 1e-3);
    EXPECT_NEAR(catalogue.flare[0].placedPosition.z, 1130 + 0.101f, 1e-3);
}

TEST_F(LensFlare, HiddenWhenTheSunIsLevelWithOrBehindTheCamera) {
    const gfx::Vector3 eye = {160, 0, 1040};
    const gfx::Vector3 views[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0.3f, 0, -1}};
    for (const gfx::Vector3& view : views) {
        catalogue.flareVisible = true;
        updateFlare(catalogue, eye, eye + view);
        EXPECT_FALSE(catalogue.flareVisible) << view.x << " " << view.z;
    }
}

// The eye lies on the line from a planet through the Sun.
gfx::Vector3 onLineThroughSun(const Catalogue& catalogue, int planet, float offset) {
    const gfx::Vector3& sun = catalogue.planets[body::sun].position;
    gfx::Vector3 away;
    gfx::vec3Normalize(away, sun - catalogue.planets[planet].position);
    return catalogue.planets[planet].position + away * offset;
}

TEST_F(LensFlare, HiddenByAPlanetBeyondTheSun) {
    // Past the Sun, looking back at it with Jupiter behind it on the ray.
    const gfx::Vector3 eye = onLineThroughSun(catalogue, body::jupiter, 563);
    updateFlare(catalogue, eye, sun());
    EXPECT_FALSE(catalogue.flareVisible);

    updateFlare(catalogue, eye + gfx::Vector3{0, 0.5f, 0}, sun());
    EXPECT_TRUE(catalogue.flareVisible);
}

TEST_F(LensFlare, HiddenByPlutoOnTheRay) {
    const gfx::Vector3 eye = onLineThroughSun(catalogue, body::pluto, -5);
    updateFlare(catalogue, eye, sun());
    EXPECT_FALSE(catalogue.flareVisible);

    updateFlare(catalogue, eye + gfx::Vector3{0, 0.5f, 0}, sun());
    EXPECT_TRUE(catalogue.flareVisible);
}

TEST_F(LensFlare, HiddenByAPlanetInFront) {
    // Behind Venus, looking at the Sun straight through it.
    const gfx::Vector3 eye = {160, 0, 880};
    updateFlare(catalogue, eye, sun());
    EXPECT_FALSE(catalogue.flareVisible);
}

TEST_F(LensFlare, HiddenFlareKeepsThePlacedFields) {
    const gfx::Vector3 eye = {160, -10, 1040};
    updateFlare(catalogue, eye, eye + gfx::Vector3{0, 0, 1});
    ASSERT_TRUE(catalogue.flareVisible);
    const FlareElement placed = catalogue.flare[3];
    updateFlare(catalogue, eye, eye + gfx::Vector3{0, 0, -1});
    EXPECT_FALSE(catalogue.flareVisible);
    EXPECT_EQ(catalogue.flare[3].placedPosition.y, placed.placedPosition.y);
    EXPECT_EQ(catalogue.flare[3].placedSize, placed.placedSize);
}

}  // namespace
