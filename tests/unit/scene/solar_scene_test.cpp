/*
 * Drives a SolarScene frame by frame without a window and reads back the state each frame leaves.
 * The fixture supplies the settings, a three-key camera path held in memory and a hand-set clock,
 * so that runs repeat exactly. Each test calls initScene before it advances, because that loads
 * the path and fixes the moment from which the later frame times count. Several tests depend on
 * what one frame hands to the next, so the order of the advance calls and the times passed to them
 * matter.
 */
#include "scene/solar_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "testing/manual_clock.h"
#include "testing/recording_device.h"
#include "gfx/vector_math.h"
#include "scene/lens_flare.h"

namespace {

// Three keys from Pluto outwards, looking at the Sun.
const char pathText[] =
    "pt=1 tim=0.000000 px=400.000000 py=0.000000 pz=50.000000 vx=0.000000 vy=0.000000 "
    "vz=0.000000 lx=160.000000 ly=0.000000 lz=1140.000000 cx=0.000000 cy=0.000000 "
    "cz=0.000000 \r\n"
    "pt=2 tim=10.000000 px=400.000000 py=0.000000 pz=60.000000 vx=0.000000 vy=0.000000 "
    "vz=0.000000 lx=160.000000 ly=0.000000 lz=1140.000000 cx=0.000000 cy=0.000000 "
    "cz=0.000000 \r\n"
    "pt=3 tim=20.000000 px=400.000000 py=0.000000 pz=70.000000 vx=0.000000 vy=0.000000 "
    "vz=0.000000 lx=160.000000 ly=0.000000 lz=1140.000000 cx=0.000000 cy=0.000000 "
    "cz=0.000000 \r\n";

// Serves the one path under a single "CAM" id.
class OnePathLibrary : public ResourceLibrary {
public:
    explicit OnePathLibrary(int id) : id_(id) {}
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override {
        // Any other id is refused, which is how the init test later gets a scene whose path cannot
        // be found.
        if (std::strcmp(type, "CAM") != 0 || id != id_) return false;
        data = reinterpret_cast<const std::uint8_t*>(pathText);
        // The literal's closing zero is left out, so only the path's own characters are served.
        // The text is static and outlives any scene that keeps the pointer.
        size = sizeof pathText - 1;
        return true;
    }

private:
    int id_;
};

class SolarSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.cameraChoice = 2;  // resource 176
        // The speed multiplies the key times: 10 s in the path text becomes 20 s in the loaded
        // keys, and 20 s becomes 40 s.
        settings.cameraSpeed = 2.0f;
        settings.showPlanetInfo = 1;
        settings.showDust = 1;
        clock.millisecondCount = 500;
    }
    Result advance(double appTime) {
        // The null device makes this a state-only frame: everything is computed, and no transform
        // is sent anywhere.
        return scene.advanceScene(appTime, settings, nullptr, clock);
    }
    // A place in the array that was never filled keeps distance 0, so a positive distance marks a
    // particle that was placed at some time, living or dead.
    int touchedParticles() const {
        int touched = 0;
        for (const DustParticle& p : scene.dust().particles()) touched += p.distance > 0 ? 1 : 0;
        return touched;
    }

    SaverSettings settings;
    OnePathLibrary resources{176};
    ManualClock clock;
    SolarScene scene;
};

TEST_F(SolarSceneTest, InitLoadsTheChosenPathAndScalesItsTimes) {
    scene.initScene(settings, resources, 3.0f);
    ASSERT_EQ(scene.cameraPath().keyCount, 3);
    EXPECT_EQ(scene.cameraPath().keys[1].time, 20.0f);
    EXPECT_EQ(scene.cameraPath().keys[2].time, 40.0f);
    EXPECT_EQ(scene.flight().pathStartTime(), 3.0f);
    EXPECT_EQ(scene.planets()[body::uranus].tilt, 1.5707964f);
    EXPECT_TRUE(scene.flareVisible());
    EXPECT_EQ(scene.labelMaterial().diffuse.b, 0.4f);
    EXPECT_TRUE(scene.ticker().enabled);
    EXPECT_TRUE(scene.dust().firstFillPending());

    settings.showPlanetInfo = 0;
    settings.cameraChoice = 0;  // resource 170: not in this library
    // The set-up runs again on the same scene, so the three keys loaded above must be cleared when
    // the new path is not found, not left in use.
    scene.initScene(settings, resources, 4.0f);
    EXPECT_EQ(scene.cameraPath().keyCount, 0);
    EXPECT_FALSE(scene.ticker().enabled);
}

TEST_F(SolarSceneTest, DrawOrderAndTickerUseThePreviousFramesEye) {
    scene.initScene(settings, resources, 0.0f);
    EXPECT_EQ(advance(0.05f), result::ok);
    // No earlier frame has set an eye yet, so the first draw order is measured from the origin.
    const gfx::Vector3 origin = {0, 0, 0};
    for (const PlanetDistance& entry : scene.drawOrder()) {
        EXPECT_EQ(entry.distance, gfx::distance(origin, scene.planets()[entry.index].position));
    }
    // The ticker lags in the same way: it is idle although the camera already stands at Pluto by
    // the end of this frame.
    EXPECT_FALSE(scene.ticker().active);
    // Copied before the next advance overwrites it, because the second frame must sort by this eye
    // and not by its own.
    const gfx::Vector3 eye = scene.flight().eyePosition();
    EXPECT_LT(gfx::distance(eye, scene.planets()[body::pluto].position), 0.1f);

    EXPECT_EQ(advance(0.08f), result::ok);
    // The order runs from farthest to nearest, so the planet the camera stands in comes last.
    EXPECT_EQ(scene.drawOrder().back().index, body::pluto);
    EXPECT_EQ(scene.drawOrder().back().distance,
              gfx::distance(eye, scene.planets()[body::pluto].position));
    EXPECT_TRUE(scene.ticker().active);
    EXPECT_EQ(scene.ticker().currentBody, body::pluto);
}

TEST_F(SolarSceneTest, AFrameSetsOnlyTheViewOnTheDevice) {
    gfx::RecordingDevice device;
    scene.initScene(settings, resources, 0.0f);
    // Drops whatever was recorded before the frame, so that the count below covers this one frame.
    device.log().clear();
    EXPECT_EQ(scene.advanceScene(0.2f, settings, &device, clock), result::ok);
    ASSERT_EQ(device.log().calls().size(), 1u) << device.log().summary();
    const gfx::Matrix* view = device.transform(gfx::TransformType::view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::memcmp(view, &scene.flight().viewMatrix(), sizeof *view), 0);
}

TEST_F(SolarSceneTest, FlareFollowsThisFramesCamera) {
    scene.initScene(settings, resources, 0.0f);
    advance(0.05f);  // the camera starts inside Pluto, which hides the Sun
    EXPECT_FALSE(scene.flareVisible());
    advance(6.0f);
    // The camera moves a little between these two frames, so a flare placed from the eye at 6.0
    // would not match the exact values computed below from the eye at 6.1.
    advance(6.1f);
    Catalogue expected;
    buildCatalogue(expected);
    updateFlare(expected, scene.flight().eyePosition(), scene.flight().lookAtPoint());
    // Without this guard the loop could end up comparing two flares that were never placed.
    ASSERT_TRUE(expected.flareVisible);
    EXPECT_TRUE(scene.flareVisible());
    for (int i = 0; i < flareElementCount; ++i) {
        EXPECT_EQ(scene.flare()[i].placedPosition.x, expected.flare[i].placedPosition.x);
        EXPECT_EQ(scene.flare()[i].placedPosition.z, expected.flare[i].placedPosition.z);
        EXPECT_EQ(scene.flare()[i].placedSize, expected.flare[i].placedSize);
    }
}

TEST_F(SolarSceneTest, DustRunsOnlyWithTheDustSetting) {
    settings.showDust = 0;
    scene.initScene(settings, resources, 0.0f);
    advance(0.2f);
    advance(0.4f);
    // The times are well past the tenth of a second after which dust first spawns, so only the
    // setting can have held it back.
    EXPECT_TRUE(scene.dust().firstFillPending());
    EXPECT_EQ(touchedParticles(), 0);

    settings.showDust = 1;
    // Switching the dust on needs no new initScene: the first fill is still pending and comes with
    // this frame.
    advance(0.6f);
    EXPECT_FALSE(scene.dust().firstFillPending());
    EXPECT_EQ(touchedParticles(), 120);
}

TEST_F(SolarSceneTest, AtHour1000TheFlightTickerAndDustMoveAsInTheFirstMinute) {
    // That is 3,600,000 s, where neighbouring floats lie 0.25 s apart, far more than a frame of
    // 1/60 s. The late scene can keep step only if times stay double until the start has been
    // subtracted.
    const double hour1000 = 1000 * 3600.0;
    SolarScene late;
    scene.initScene(settings, resources, 0.0);
    late.initScene(settings, resources, hour1000);
    std::int32_t mostTyped = 0;
    float lateSpawnClock = 0;
    for (int frame = 1; frame <= 1200; ++frame) {
        const double sinceStart = frame / 60.0;
        advance(sinceStart);
        late.advanceScene(hour1000 + sinceStart, settings, nullptr, clock);
        const gfx::Vector3 early = scene.flight().eyePosition();
        ASSERT_LT(gfx::distance(late.flight().eyePosition(), early), 1e-4f) << "frame " << frame;
        // A count can land either side of a whole number for one frame.
        ASSERT_NEAR(late.ticker().typedCount, scene.ticker().typedCount, 1) << "frame " << frame;
        mostTyped = std::max(mostTyped, scene.ticker().typedCount);
        // The dust clock grows by one frame, or restarts at the spawn that frame made
        // due; the first frame after the set-up always spawns.
        const float spawnClock = late.dust().spawnClock();
        // The 1 for the first frame only has to exceed 0.1, so that a clock at zero passes there
        // and any other value fails. Later, a restart is accepted only when the old value plus one
        // frame is over 0.1, as after seven frames: 7/60 is about 0.117.
        const float grown = frame == 1 ? 1.0f : lateSpawnClock + 1 / 60.0f;
        if (spawnClock == 0) {
            ASSERT_GT(grown, 0.1f) << "frame " << frame;
        } else {
            ASSERT_NEAR(spawnClock, grown, 1e-4f) << "frame " << frame;
        }
        lateSpawnClock = spawnClock;
    }
    // Shows that the ticker really typed during the run; two idle tickers would also have agreed
    // in every frame.
    EXPECT_GT(mostTyped, 100);
}

TEST_F(SolarSceneTest, InitSceneKeepsTheParticles) {
    scene.initScene(settings, resources, 0.0f);
    advance(0.2f);
    ASSERT_EQ(touchedParticles(), 120);
    scene.initScene(settings, resources, 0.2f);
    EXPECT_EQ(touchedParticles(), 120);
    // Only the dust's timing starts afresh: the next spawn is a first fill again, while the old
    // particles stay in the array.
    EXPECT_TRUE(scene.dust().firstFillPending());
    EXPECT_EQ(scene.dust().spawnClock(), 0.0f);
}

}  // namespace
