#include "scene/lens_flare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
    const gfx::Vector3 eye = sun() + gfx::Vector3{0, -10, -100};
    updateFlare(catalogue, eye, eye + gfx::Vector3{0, 0, 1});
    ASSERT_TRUE(catalogue.flareVisible);
    for (const FlareElement& element : catalogue.flare) {
        EXPECT_FLOAT_EQ(element.placedPosition.x, eye.x);
        EXPECT_NEAR(element.placedPosition.y, eye.y + 0.101f * element.linePosition, 1e-5);
        EXPECT_FLOAT_EQ(element.placedPosition.z, eye.z + 1.01f);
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
    const gfx::Vector3 eye = sun() + gfx::Vector3{-100, 0, -10};
    updateFlare(catalogue, eye, eye + gfx::Vector3{1, 0, 0});
    ASSERT_TRUE(catalogue.flareVisible);
    EXPECT_NEAR(catalogue.flare[0].placedSize, 0, 1e-3);
    EXPECT_NEAR(catalogue.flare[0].placedPosition.z, eye.z + 0.101f, 1e-3);
}

TEST_F(LensFlare, HiddenWhenTheSunIsLevelWithOrBehindTheCamera) {
    const gfx::Vector3 eye = sun() + gfx::Vector3{0, 0, -100};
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

// The view turned by an angle about the vertical, away from a direction.
gfx::Vector3 turned(const gfx::Vector3& direction, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {direction.x * c + direction.z * s, direction.y, -direction.x * s + direction.z * c};
}

constexpr float asideAngle = 0.5f;  // radians: the Sun is in front, but not straight ahead

TEST_F(LensFlare, HiddenByAPlanetBeyondTheSun) {
    // Past the Sun, looking back near it with Jupiter behind it on the ray.
    const gfx::Vector3 eye = onLineThroughSun(catalogue, body::jupiter, 563);
    updateFlare(catalogue, eye, eye + turned(sun() - eye, asideAngle));
    EXPECT_FALSE(catalogue.flareVisible);

    const gfx::Vector3 raised = eye + gfx::Vector3{0, 0.5f, 0};
    updateFlare(catalogue, raised, raised + turned(sun() - raised, asideAngle));
    EXPECT_TRUE(catalogue.flareVisible);
}

TEST_F(LensFlare, PlanetInTheViewDoesNotHideASunItDoesNotCover) {
    // Beside Jupiter, looking straight at it, with the Sun off to one side.
    const PlanetRecord& jupiter = catalogue.planets[body::jupiter];
    const gfx::Vector3 eye = jupiter.position + gfx::Vector3{4 * jupiter.radius, 0, 0};
    updateFlare(catalogue, eye, jupiter.position);
    EXPECT_TRUE(catalogue.flareVisible);
}

class PlanetOnTheSunRay : public LensFlare, public ::testing::WithParamInterface<int> {};

// Every planet is tested, whichever way the camera looks while the Sun is in front.
TEST_P(PlanetOnTheSunRay, HidesTheFlare) {
    const PlanetRecord& planet = catalogue.planets[GetParam()];
    const gfx::Vector3 eye = onLineThroughSun(catalogue, GetParam(), -3 * planet.radius);
    for (float angle : {0.0f, asideAngle, -asideAngle}) {
        catalogue.flareVisible = true;
        updateFlare(catalogue, eye, eye + turned(sun() - eye, angle));
        EXPECT_FALSE(catalogue.flareVisible) << planet.name << " " << angle;
    }
    const gfx::Vector3 raised = eye + gfx::Vector3{0, 2 * planet.radius, 0};
    updateFlare(catalogue, raised, raised + turned(sun() - raised, asideAngle));
    EXPECT_TRUE(catalogue.flareVisible) << planet.name << " raised";
}

INSTANTIATE_TEST_SUITE_P(Planets, PlanetOnTheSunRay,
                         ::testing::Range(body::sun + 1, body::count),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_F(LensFlare, HiddenFlareKeepsThePlacedFields) {
    const gfx::Vector3 eye = sun() + gfx::Vector3{0, -10, -100};
    updateFlare(catalogue, eye, eye + gfx::Vector3{0, 0, 1});
    ASSERT_TRUE(catalogue.flareVisible);
    const FlareElement placed = catalogue.flare[3];
    updateFlare(catalogue, eye, eye + gfx::Vector3{0, 0, -1});
    EXPECT_FALSE(catalogue.flareVisible);
    EXPECT_EQ(catalogue.flare[3].placedPosition.y, placed.placedPosition.y);
    EXPECT_EQ(catalogue.flare[3].placedSize, placed.placedSize);
}

}  // namespace
