/*
 * Checks that updateDrawOrder lists each body once, with its distance from the eye, farthest
 * first. Positions come from the built catalogue, and expectPermutation checks the indexes apart
 * from the sorting.
 */
#include "scene/draw_order.h"

#include <gtest/gtest.h>

#include <limits>

#include "gfx/vector_math.h"

namespace {

Catalogue built() {
    Catalogue catalogue;
    buildCatalogue(catalogue);
    return catalogue;
}

// With as many entries as bodies, indexes in range and without repeats mean that no body is
// missing. The range is asserted first because the index then addresses seen.
void expectPermutation(const DrawOrder& order) {
    bool seen[body::count] = {};
    for (const PlanetDistance& entry : order) {
        ASSERT_GE(entry.index, 0);
        ASSERT_LT(entry.index, body::count);
        EXPECT_FALSE(seen[entry.index]) << entry.index;
        seen[entry.index] = true;
    }
}

TEST(DrawOrder, ListsTheBodiesFarthestFirst) {
    const Catalogue catalogue = built();
    const gfx::Vector3 eyes[] = {{0, 0, 0}, {160, 0, 1140}, {400, 5, 50}, {300, -20, 700}};
    for (const gfx::Vector3& eye : eyes) {
        DrawOrder order;
        updateDrawOrder(catalogue.planets, eye, order);
        expectPermutation(order);
        for (int i = 0; i < body::count; ++i) {
            const PlanetRecord& record = catalogue.planets[order[i].index];
            EXPECT_EQ(order[i].distance, gfx::distance(eye, record.position));
            // The first entry has no predecessor. Equal distances are allowed, in either order.
            if (i > 0) {
                EXPECT_GE(order[i - 1].distance, order[i].distance);
            }
        }
    }
}

TEST(DrawOrder, FromTheSunPlutoIsFarthestAndTheSunNearest) {
    const Catalogue catalogue = built();
    DrawOrder order;
    updateDrawOrder(catalogue.planets, catalogue.planets[body::sun].position, order);
    EXPECT_EQ(order.front().index, body::pluto);
    EXPECT_EQ(order.back().index, body::sun);
    EXPECT_EQ(order.back().distance, 0.0f);
}

// All distances become NaN and comparisons with NaN are false, so no order can be expected, only
// that sorting neither loses nor repeats a body.
TEST(DrawOrder, ANaNEyeStillGivesEveryBodyOnce) {
    const Catalogue catalogue = built();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DrawOrder order;
    updateDrawOrder(catalogue.planets, {nan, 0, 0}, order);
    expectPermutation(order);
}

}  // namespace
