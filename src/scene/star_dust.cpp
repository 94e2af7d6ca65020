/*
 * Keeps a fixed pool of dust particles around a moving eye. An update adds the elapsed time to a
 * spawn clock, refills dead entries when more than a tenth of a second has gathered, fades the
 * live ones by their distance and sorts the pool. Spawning sets just the position and the alive
 * flag, so the fade pass has to follow it in the same update to fill in distance, size and
 * material.
 */
#include "scene/star_dust.h"

#include <algorithm>

#include "gfx/vector_math.h"
#include "scene/distance_order.h"

namespace {

constexpr float spawnInterval = 0.1f;  // seconds
// A first fill places at most 30 * 4 = 120 particles, within the pool of 200.
constexpr int firstFillPasses = 30;
constexpr int sideCount = 4;
constexpr float visibleRange = 100;  // fade reaches 0 here; beyond it receding dust dies

float signedRandom(RandomGenerator& random, std::uint32_t low, std::uint32_t high,
                   float offset) {
    return static_cast<float>(random.nextRandom(low, high)) - offset;
}

float farRandom(RandomGenerator& random) {
    return static_cast<float>(random.nextRandom(100, 150));
}

// Draws x, then y, then z: a point in one of the four slabs around the eye.
gfx::Vector3 sideDisplacement(int side, RandomGenerator& random) {
    gfx::Vector3 d;
    switch (side) {
        case 0:
            d.x = farRandom(random);
            d.y = signedRandom(random, 0, 20, 10);
            d.z = signedRandom(random, 0, 300, 150);
            break;
        case 1:
            d.x = -farRandom(random);
            d.y = signedRandom(random, 0, 20, 10);
            d.z = signedRandom(random, 0, 300, 150);
            break;
        case 2:
            d.x = signedRandom(random, 0, 200, 100);
            d.y = signedRandom(random, 0, 20, 10);
            d.z = farRandom(random);
            break;
        default:
            d.x = signedRandom(random, 0, 200, 100);
            d.y = signedRandom(random, 0, 20, 10);
            d.z = -farRandom(random);
            break;
    }
    return d;
}

void fadeParticle(DustParticle& particle, const gfx::Vector3& eye,
                  const gfx::ColorValue& sunGlow) {
    const float d = gfx::distance(eye, particle.position);
    // Compares with the distance of the previous update, so it has to come before the next line
    // overwrites that.
    particle.approaching = d < particle.distance;
    particle.distance = d;
    // At 40 units this gives (100 - 40) * 0.01 = 0.6.
    particle.fade = std::max(0.0f, std::min(1.0f, (visibleRange - d) * 0.01f));
    // Size grows as the fade drops: about 1.0 at a fade of 0.6, 2.5 at 0. The extra 0.001 keeps it
    // above zero at the eye.
    particle.size = (1.001f - particle.fade) * 2.5f;
    const gfx::ColorValue white = {1, 1, 1, particle.fade};
    particle.material.diffuse = particle.material.ambient = particle.material.specular = white;
    particle.material.emissive = sunGlow;
    particle.material.power = 0;
    if (d > visibleRange && !particle.approaching) particle.alive = false;
}

}  // namespace

void StarDust::resetDustClock() {
    // The next update then adds the whole application time to the spawn clock, so it spawns at
    // once if that exceeds 0.1 seconds.
    lastUpdateTime_ = 0;
    spawnClock_ = 0;
    firstFill_ = true;
}

void StarDust::spawn(const gfx::Vector3& eye, Clock& clock, RandomGenerator& random) {
    const int passes = firstFill_ ? firstFillPasses : 1;
    firstFill_ = false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int side = 0; side < sideCount; ++side) {
            auto place = std::find_if(particles_.begin(), particles_.end(),
                                      [](const DustParticle& p) { return !p.alive; });
            // With the pool full nothing is placed and no particle is replaced.
            if (place == particles_.end()) continue;
            random.seed = clock.milliseconds();
            place->position = eye + sideDisplacement(side, random);
            place->alive = true;
        }
    }
}

void StarDust::updateDust(double appTime, const gfx::Vector3& eye, const gfx::ColorValue& sunGlow,
                          Clock& clock, RandomGenerator& random) {
    spawnClock_ += static_cast<float>(appTime - lastUpdateTime_);
    lastUpdateTime_ = appTime;
    if (spawnClock_ > spawnInterval) {
        spawn(eye, clock, random);
        // Set to zero instead of lowered by the interval, so a frame of 0.35 seconds causes one
        // spawn, not three.
        spawnClock_ = 0;
    }
    for (DustParticle& particle : particles_) {
        if (particle.alive) fadeParticle(particle, eye, sunGlow);
    }
    // Whole particles move, dead ones included, so an index does not name the same particle after
    // an update.
    std::sort(particles_.begin(), particles_.end(),
              [](const DustParticle& a, const DustParticle& b) {
                  return fartherThan(a.distance, b.distance);
              });
}
