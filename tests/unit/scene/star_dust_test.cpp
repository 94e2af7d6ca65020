/*
 * Exercises StarDust::updateDust in its two halves: spawning, with its timing, places and use of
 * free slots, and the step for each particle, which sets distance, approach, survival and fade
 * before the array is sorted. The fixture fixes the eye and the clock count that seeds the draws,
 * so spawn places are known in advance. The time passed in decides whether a spawn interferes:
 * 0.05 stays below the limit of a tenth of a second, 0.2 goes past it. Since the sort moves
 * particles about, tests find them by place and not by index.
 */
#include "scene/star_dust.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testing/manual_clock.h"
#include "gfx/vector_math.h"

namespace {

const gfx::ColorValue sunGlow = {1, 1, 1, 1};

class StarDustTest : public ::testing::Test {
protected:
    void SetUp() override {
        dust.resetDustClock();
        clock.millisecondCount = 1234;
    }
    void update(float appTime) { dust.updateDust(appTime, eye, sunGlow, clock, random); }

    int aliveCount() const {
        int alive = 0;
        for (const DustParticle& p : dust.particles()) alive += p.alive ? 1 : 0;
        return alive;
    }
    int touchedCount() const {
        int touched = 0;
        for (const DustParticle& p : dust.particles()) touched += p.distance > 0 ? 1 : 0;
        return touched;
    }
    int countAt(const gfx::Vector3& displacement) const {
        // The sum is formed as the spawn forms it, and the eye and the drawn offsets are small
        // whole numbers that floats add exactly, so the coordinates can be compared with ==.
        const gfx::Vector3 at = eye + displacement;
        int n = 0;
        for (const DustParticle& p : dust.particles()) {
            n += (p.distance > 0 && p.position.x == at.x && p.position.y == at.y &&
                  p.position.z == at.z)
                     ? 1
                     : 0;
        }
        return n;
    }
    // Leaves one living particle at a distance from the eye, all others unused.
    void placeParticle(const gfx::Vector3& displacement, float storedDistance) {
        for (DustParticle& p : dust.particles()) p = DustParticle();
        DustParticle& p = dust.particles()[0];
        p.alive = true;
        p.position = eye + displacement;
        // This plays the part of the previous frame's distance: the next update compares it with
        // the new one to decide whether the particle is approaching.
        p.distance = storedDistance;
    }
    // The particle at that place, wherever the sort has moved it.
    const DustParticle& particleAt(const gfx::Vector3& displacement) const {
        const gfx::Vector3 at = eye + displacement;
        for (const DustParticle& p : dust.particles()) {
            if (p.position.x == at.x && p.position.y == at.y && p.position.z == at.z) return p;
        }
        ADD_FAILURE() << "no particle at " << displacement.x << " " << displacement.z;
        // The test has already failed here; returning some particle only lets it run on to its
        // end.
        return dust.particles()[0];
    }

    StarDust dust;
    ManualClock clock;
    RandomGenerator random;
    gfx::Vector3 eye = {10, 0, 20};
};

TEST_F(StarDustTest, FirstSpawnComesInTheFirstFrameAfterATenthOfASecond) {
    update(0.05f);
    // At a tenth exactly nothing spawns yet: the limit must be passed, not just reached.
    update(0.1f);
    EXPECT_TRUE(dust.firstFillPending());
    EXPECT_EQ(touchedCount(), 0);
    update(0.11f);
    EXPECT_FALSE(dust.firstFillPending());
    EXPECT_EQ(touchedCount(), 120);
    // The clock restarts at zero and does not carry over the 0.01 s by which it passed the limit.
    EXPECT_EQ(dust.spawnClock(), 0.0f);
    EXPECT_EQ(dust.lastUpdateTime(), 0.11f);
}

// A new particle is compared with the 0 stored in its unused place. Its real distance is at least
// 100, so it seems to recede, and beyond 100 a receding particle dies in the same update.
TEST_F(StarDustTest, FirstFillDiesAtOnceAgainstDistanceZero) {
    update(0.2f);
    EXPECT_EQ(aliveCount(), 0);
    // The sort puts the farthest first, so the 120 placed particles stand ahead of the unused ones
    // at distance 0.
    for (int i = 0; i < 120; ++i) {
        const DustParticle& p = dust.particles()[i];
        EXPECT_GE(p.distance, 100.0f);
        EXPECT_FALSE(p.approaching);
    }
}

TEST_F(StarDustTest, OneMillisecondGivesMirrorImagesOnFourPoints) {
    update(0.2f);
    // Seed 1234 draws 121, 1, -123 for side 0 and 50, 1, 137 for side 2.
    EXPECT_EQ(countAt({121, 1, -123}), 30);
    // The second side repeats the draws of the first with x negated, and the fourth repeats the
    // third with z negated. With the clock standing still all thirty draws of a side coincide.
    EXPECT_EQ(countAt({-121, 1, -123}), 30);
    EXPECT_EQ(countAt({50, 1, 137}), 30);
    EXPECT_EQ(countAt({50, 1, -137}), 30);
}

TEST_F(StarDustTest, ASpawnNearerThanItsPlaceSurvives) {
    update(0.2f);
    // A stored 1000 exceeds any place a spawn can take, at most about 212 units away, so the next
    // particles count as approaching and live.
    for (DustParticle& p : dust.particles()) p.distance = 1000;
    clock.millisecondCount = 99;
    update(0.4f);
    // After the first fill a spawn brings one particle for each of the four sides, not thirty.
    EXPECT_EQ(aliveCount(), 4);
    for (const DustParticle& p : dust.particles()) {
        if (!p.alive) continue;
        EXPECT_TRUE(p.approaching);
        EXPECT_LT(p.distance, 1000.0f);
    }
}

TEST_F(StarDustTest, EverySpawnLiesInItsSlabAroundTheEye) {
    update(0.2f);
    for (std::uint32_t ms = 1; ms < 400; ms += 7) {
        clock.millisecondCount = ms;
        // Freeing every place keeps the array from filling up, so each seed really gets its spawn.
        // The times passed below also lie more than a tenth of a second apart.
        for (DustParticle& p : dust.particles()) p.alive = false;
        update(0.2f + 0.2f * static_cast<float>(ms));
    }
    for (const DustParticle& p : dust.particles()) {
        if (p.distance == 0) continue;
        const gfx::Vector3 d = p.position - eye;
        EXPECT_GE(d.y, -10.0f);
        EXPECT_LE(d.y, 10.0f);
        // The side slabs own the corners: (121, -123) belongs to them, while the front and back
        // slabs keep x within 100, as in (50, 137).
        const bool sides = std::fabs(d.x) >= 100 && std::fabs(d.x) <= 150 &&
                           std::fabs(d.z) <= 150;
        const bool frontBack = std::fabs(d.z) >= 100 && std::fabs(d.z) <= 150 &&
                               std::fabs(d.x) <= 100;
        EXPECT_TRUE(sides || frontBack) << d.x << " " << d.z;
    }
}

TEST_F(StarDustTest, SurvivalDependsOnDistanceAndApproach) {
    struct Case {
        float offset, stored;
        bool alive, approaching;
    };
    const Case cases[] = {
        {100, 50, true, false},     // exactly 100 units survives though receding
        {100.5f, 50, false, false}, // beyond 100 and receding dies
        {150, 200, true, true},     // beyond 100 but approaching
        {120, 120, false, false},   // standing still is not approaching
        {30, 20, true, false},      // inside 100
    };
    for (const Case& c : cases) {
        placeParticle({c.offset, 0, 0}, c.stored);
        // Passing the same time in every round adds nothing to the dust clock after the first, so
        // no spawn ever falls due and disturbs the planted particle.
        update(0.05f);
        const DustParticle& p = particleAt({c.offset, 0, 0});
        EXPECT_EQ(p.alive, c.alive) << c.offset;
        EXPECT_EQ(p.approaching, c.approaching) << c.offset;
        EXPECT_FLOAT_EQ(p.distance, c.offset);
    }
}

TEST_F(StarDustTest, FadeSizeAndMaterialFollowTheDistance) {
    const gfx::ColorValue glow = {0.25f, 0.5f, 0.75f, 1};
    struct Case {
        float offset, fade;
    };
    // The fade is 1 - distance / 100, held at 0 from 100 units on: 30 gives 0.7, 140 gives 0. The
    // size grows as the fade falls, 0.7 giving 0.301 * 2.5 = 0.7525, and the 1.001 keeps it above
    // zero even at full fade.
    const Case cases[] = {{30, 0.7f}, {0, 1}, {100, 0}, {140, 0}};
    for (const Case& c : cases) {
        placeParticle({0, 0, c.offset}, 1000);
        dust.updateDust(0.05f, eye, glow, clock, random);
        const DustParticle& p = particleAt({0, 0, c.offset});
        EXPECT_NEAR(p.fade, c.fade, 1e-6) << c.offset;
        EXPECT_NEAR(p.size, (1.001f - c.fade) * 2.5f, 1e-5) << c.offset;
        EXPECT_EQ(p.material.diffuse.a, p.fade);
        EXPECT_EQ(p.material.ambient.r, 1.0f);
        EXPECT_EQ(p.material.specular.a, p.fade);
        EXPECT_EQ(p.material.emissive.g, 0.5f);
        EXPECT_EQ(p.material.power, 0.0f);
    }
}

TEST_F(StarDustTest, AFullArrayTakesNoSpawn) {
    for (int i = 0; i < StarDust::capacity; ++i) {
        DustParticle& p = dust.particles()[i];
        p.alive = true;
        p.position = eye + gfx::Vector3{static_cast<float>(i) * 0.25f, 0, 0};
        p.distance = 60;
    }
    update(0.2f);
    EXPECT_EQ(aliveCount(), StarDust::capacity);
    // The spawn counts as done although it found no free place, so it is not held over until one
    // appears.
    EXPECT_FALSE(dust.firstFillPending());
    EXPECT_EQ(countAt({121, 1, -123}), 0);
    EXPECT_EQ(countAt({50, 1, 137}), 0);
}

TEST_F(StarDustTest, SpawnsTakeTheFreePlacesInSideOrder) {
    for (int i = 0; i < StarDust::capacity; ++i) {
        DustParticle& p = dust.particles()[i];
        p.alive = i >= 2;
        p.position = eye + gfx::Vector3{0, 0, 40};
        // The two free places hold 1000 so that what spawns there survives. The rest stand still,
        // which they survive because 40 lies inside 100.
        p.distance = i < 2 ? 1000 : 40;
    }
    update(0.2f);
    EXPECT_EQ(aliveCount(), StarDust::capacity);
    EXPECT_EQ(countAt({121, 1, -123}), 1);
    EXPECT_EQ(countAt({-121, 1, -123}), 1);
    // Sides 0 and 1 have used up both places, so side 2 gets nothing.
    EXPECT_EQ(countAt({50, 1, 137}), 0);
}

TEST_F(StarDustTest, AllParticlesAreSortedByStoredDistanceFarthestFirst) {
    for (int i = 0; i < StarDust::capacity; ++i) {
        DustParticle& p = dust.particles()[i];
        // Only every third particle lives, and the remainders below scatter the places and
        // distances, so the sort has real work to do and must cover the dead as well.
        p.alive = i % 3 == 0;
        p.position = eye + gfx::Vector3{static_cast<float>((i * 37) % 90), 0, 0};
        p.distance = static_cast<float>((i * 53) % 200);
    }
    update(0.05f);
    const StarDust::Particles& particles = dust.particles();
    for (int i = 1; i < StarDust::capacity; ++i) {
        EXPECT_GE(particles[i - 1].distance, particles[i].distance) << i;
    }
}

TEST_F(StarDustTest, ClockResetKeepsTheParticles) {
    placeParticle({0, 0, 50}, 80);
    update(0.05f);
    dust.resetDustClock();
    EXPECT_TRUE(particleAt({0, 0, 50}).alive);
    // The distance is the 50 measured by the update, not the 80 planted before it, so the reset
    // has neither cleared nor restored it.
    EXPECT_FLOAT_EQ(particleAt({0, 0, 50}).distance, 50);
    EXPECT_TRUE(dust.firstFillPending());
    EXPECT_EQ(dust.spawnClock(), 0.0f);
    EXPECT_EQ(dust.lastUpdateTime(), 0.0f);
}

}  // namespace
