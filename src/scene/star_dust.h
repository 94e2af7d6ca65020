#pragma once
#include <array>

#include "core/clock.h"
#include "gfx/types.h"
#include "scene/random_generator.h"

struct DustParticle {
    bool alive = false;
    gfx::Vector3 position;   // fixed for the particle's life
    float distance = 0;      // from the eye at the last update
    float fade = 0;          // 1 at the eye, 0 at 100 units and beyond
    bool approaching = false;
    gfx::Material material;
    float size = 0;
};

// Drifting star dust: particles spawned in slabs around the eye that the camera
// flies through. Particles keep their state across a clock reset.
class StarDust {
public:
    static constexpr int capacity = 200;
    using Particles = std::array<DustParticle, capacity>;

    // Restarts the spawn clock; the next spawn is a first fill of 30 passes.
    void resetDustClock();
    // Spawns, fades and sorts the particles farthest first. The generator is
    // seeded from the millisecond clock before every spawn.
    void updateDust(double appTime, const gfx::Vector3& eye, const gfx::ColorValue& sunGlow,
                    Clock& clock, RandomGenerator& random);

    const Particles& particles() const { return particles_; }
    Particles& particles() { return particles_; }
    double lastUpdateTime() const { return lastUpdateTime_; }
    float spawnClock() const { return spawnClock_; }
    bool firstFillPending() const { return firstFill_; }

private:
    void spawn(const gfx::Vector3& eye, Clock& clock, RandomGenerator& random);

    Particles particles_;
    double lastUpdateTime_ = 0;
    float spawnClock_ = 0;
    bool firstFill_ = false;
};
