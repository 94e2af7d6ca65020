/*
 * Plays camera paths frame by frame and checks where the flight controller puts the eye, the
 * look-at point and the view matrix. The key index names the key at the end of the current
 * segment. A frame inside a segment shows the parameter left by the frame before and then works
 * out its own; once that reaches 1, an advance is pending and the next frame starts the next
 * segment. After the last key the index returns to 0 and the path starts over. Further tests cover
 * the cubic itself and paths that are too short or hold extreme values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "testing/camera_path_files.h"
#include "gfx/d3dx.h"
#include "testing/recording_device.h"
#include "gfx/vector_math.h"
#include "scene/camera_path.h"
#include "scene/flight_controller.h"

namespace {

// A NaN component fails as well, since its difference is never within the tolerance.
void expectVectorNear(const gfx::Vector3& actual, const gfx::Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool isFinite(const gfx::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The eye the cubic of segment from -> to gives at parameter s.
gfx::Vector3 segmentEye(const CameraPath& path, int from, float s) {
    // Reads the key after from as well, so from may be at most the key count less 2.
    const CameraKey& a = path.keys[from];
    const CameraKey& b = path.keys[from + 1];
    return evaluateCubic(hermiteCubic(a.position, a.positionTangent, b.position, b.positionTangent),
                         s);
}

// Plays quarter-second frames from t until the key index is key; false when the
// path's duration passes first.
bool playUntilKey(FlightController& flight, const CameraPath& path, int key, float& t) {
    // One second of grace past the last key leaves room for the end frame, which comes after the
    // frame that reaches that key.
    const float limit = path.keys[path.keyCount - 1].time + 1;
    // Time is stepped after the update, so on return t is the next frame still to be played and a
    // second call can carry straight on from it.
    for (; flight.keyIndex() != key; t += 0.25f) {
        if (t > limit) return false;
        flight.updateCamera(path, t, nullptr);
    }
    return true;
}

// Flies the path of resource 170. load must run before the first update, as it fills the keys,
// scales their times and resets the flight to start at time 0.
class QuickTravelFlight : public ::testing::Test {
protected:
    void load(float factor) {
        loadCameraPath(resources, 170, *path);
        ASSERT_EQ(path->keyCount, 53);
        scaleKeyTimes(*path, factor);
        flight.resetFlight(0);
    }
    void update(float appTime) { flight.updateCamera(*path, appTime, nullptr); }

    CameraFileLibrary resources;
    std::unique_ptr<CameraPath> path = std::make_unique<CameraPath>();
    FlightController flight;
};

// A reset leaves key index 0 with an advance pending, so the first frame already moves to index 1
// and sets up the segment from 0 s to 5 s.
TEST_F(QuickTravelFlight, FirstFrameAfterResetSetsUpTheFirstSegment) {
    load(1.0f);
    update(0);
    EXPECT_EQ(flight.keyIndex(), 1);
    EXPECT_FALSE(flight.advancePending());
    EXPECT_EQ(flight.segmentStartTime(), 0.0f);
    EXPECT_EQ(flight.segmentEndTime(), 5.0f);
    expectVectorNear(flight.eyePosition(), {386.64f, 0, 31.04f}, 1e-4f);
    expectVectorNear(flight.lookAtPoint(), {399.52f, 0, 49.68f}, 1e-4f);
}

// At 5 s the parameter is exactly 1, which marks the advance but keeps index 1 for that frame. The
// frame at 5.5 s takes the step, and its parameter in the new segment is (5.5 - 5) / 5 = 0.1.
TEST_F(QuickTravelFlight, FrameExactlyAtAKeyEndsTheSegment) {
    load(1.0f);
    update(0);
    update(5.0f);
    EXPECT_EQ(flight.segmentParameter(), 1.0f);
    EXPECT_TRUE(flight.advancePending());
    EXPECT_EQ(flight.keyIndex(), 1);
    update(5.5f);
    EXPECT_EQ(flight.keyIndex(), 2);
    EXPECT_NEAR(flight.segmentParameter(), 0.1f, 1e-6f);
    EXPECT_FALSE(flight.advancePending());
}

TEST_F(QuickTravelFlight, FrameShowsThePreviousFramesParameter) {
    load(1.0f);
    update(0);
    update(2.0f);  // evaluated at 0, leaves 0.4
    expectVectorNear(flight.eyePosition(), segmentEye(*path, 0, 0), 1e-4f);
    // Draws the 0.4 left by the frame at 2 s (2 / 5) and leaves 3 / 5 = 0.6 for the next one.
    update(3.0f);
    expectVectorNear(flight.eyePosition(), segmentEye(*path, 0, 0.4f), 1e-4f);
    EXPECT_NEAR(flight.segmentParameter(), 0.6f, 1e-6f);
}

// At factor 1.25 a 5 s segment lasts 6.25 s and the path ends at 260 * 1.25 = 325 s.
TEST_F(QuickTravelFlight, SegmentsAtFactor125AndTheCutBackToTheStart) {
    load(1.25f);
    update(0);
    EXPECT_EQ(flight.segmentEndTime() - flight.segmentStartTime(), 6.25f);
    const float frame = 0.02f;
    float t = 0;
    gfx::Vector3 before;
    while (flight.keyIndex() != 0) {
        // After the loop this holds the eye of the frame just before the end frame, from which the
        // jump to the start is measured.
        before = flight.eyePosition();
        t += frame;
        update(t);
        ASSERT_LT(t, 330.0f) << "the path never ended";
    }
    // The end frame: the last segment once more at a parameter of at least 1.
    EXPECT_GE(t, 325.0f);
    // One frame reaches the last key and the next one ends the path, so the end frame comes less
    // than two frames after 325 s.
    EXPECT_LT(t, 325.0f + 2 * frame);
    EXPECT_EQ(flight.segmentStartTime(), 318.75f);
    EXPECT_EQ(flight.segmentEndTime(), 325.0f);
    // The end frame's own time becomes the new start, so path time counts from here on the next
    // round.
    EXPECT_EQ(flight.pathStartTime(), t);
    EXPECT_TRUE(flight.advancePending());
    // Past the last key by what the flight covers in a frame or two at its end speed.
    const CameraKey& last = path->keys[path->keyCount - 1];
    // The tangent is a distance per unit of the parameter, so dividing it by the 6.25 s of the
    // segment gives a speed, and two frames at that speed bound the distance flown past the key.
    const float overshoot = 2 * frame * gfx::length(last.positionTangent) / 6.25f + 0.05f;
    expectVectorNear(flight.eyePosition(), {366.2f, 0, 33.64f}, overshoot);
    t += frame;
    update(t);
    EXPECT_EQ(flight.keyIndex(), 1);
    expectVectorNear(flight.eyePosition(), {386.64f, 0, 31.04f}, 0.05f);
    // The first and last keys are 20.44 apart in x and 2.6 in z, about 20.6 in all. The camera
    // jumps this gap in one cut and does not fly across it.
    EXPECT_NEAR(gfx::distance(before, flight.eyePosition()), 20.6f, overshoot + 0.1f);
}

// After a stall from 12.5 s to 32.5 s the controller does not skip segments. The stalled frame
// still shows the old 0.5 and leaves (32.5 - 10) / 5 = 4.5; the frames after it each move one key
// on, and a parameter above 1 runs on beyond the segment's end.
TEST_F(QuickTravelFlight, StallIsCaughtUpOneSegmentPerFrame) {
    load(1.0f);
    update(0);
    for (float t = 0.5f; t <= 12.5f; t += 0.5f) update(t);
    ASSERT_EQ(flight.keyIndex(), 3);  // segment 10 s to 15 s, at its middle
    ASSERT_NEAR(flight.segmentParameter(), 0.5f, 1e-5f);
    update(32.5f);
    EXPECT_EQ(flight.keyIndex(), 3);
    expectVectorNear(flight.eyePosition(), segmentEye(*path, 2, 0.5f), 1e-3f);
    // Parameters of 32.5 s in the segments starting at 15, 20, 25 and 30 s, for example (32.5 -
    // 15) / 5 = 3.5. A frame that starts a segment shows its own parameter at once, and the last
    // value is below 1, so the catching up stops there.
    const float shown[] = {3.5f, 2.5f, 1.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        update(32.5f);
        EXPECT_EQ(flight.keyIndex(), 4 + i);
        EXPECT_NEAR(flight.segmentParameter(), shown[i], 1e-5f);
        expectVectorNear(flight.eyePosition(), segmentEye(*path, 3 + i, shown[i]), 1e-3f);
    }
    EXPECT_FALSE(flight.advancePending());
}

// Resetting at 100 s makes that moment path time 0, so the next frame shows the first key again
// although the application's clock runs on.
TEST_F(QuickTravelFlight, ResetRestartsFromTheFirstKey) {
    load(1.0f);
    update(0);
    for (float t = 1; t <= 100; t += 1) update(t);
    ASSERT_GT(flight.keyIndex(), 10);
    flight.resetFlight(100.0f);
    EXPECT_EQ(flight.keyIndex(), 0);
    EXPECT_TRUE(flight.advancePending());
    EXPECT_EQ(flight.segmentParameter(), 0.0f);
    update(100.0f);
    EXPECT_EQ(flight.keyIndex(), 1);
    EXPECT_EQ(flight.pathTime(), 0.0f);
    expectVectorNear(flight.eyePosition(), {386.64f, 0, 31.04f}, 1e-4f);
}

// Two keys whose look-at tangents have nothing to do with their position tangents.
std::unique_ptr<CameraPath> twoKeyPath() {
    auto path = std::make_unique<CameraPath>();
    path->keyCount = 2;
    // The values go by member order: position, its tangent, look-at point, its tangent, time.
    // Swapping two of the vectors would compile without complaint.
    path->keys[0] = {{0, 0, 0}, {10, 0, 0}, {0, 0, 50}, {0, 30, -20}, 0};
    path->keys[1] = {{10, 0, 0}, {10, 0, 0}, {10, 0, 50}, {40, 0, 25}, 4};
    return path;
}

// The textbook form of the curve, kept apart from the code under test as a second way to the same
// result. At s = 0.5 the weights are 0.5 and 0.5 for the points and 0.125 and -0.125 for the
// tangents.
gfx::Vector3 hermiteBasis(const gfx::Vector3& p0, const gfx::Vector3& v0, const gfx::Vector3& p1,
                          const gfx::Vector3& v1, float s) {
    const float s2 = s * s, s3 = s2 * s;
    return p0 * (2 * s3 - 3 * s2 + 1) + v0 * (s3 - 2 * s2 + s) + p1 * (-2 * s3 + 3 * s2) +
           v1 * (s3 - s2);
}

TEST(FlightCurve, InsideASegmentTheLookAtFollowsItsOwnPointsAndTangents) {
    const auto path = twoKeyPath();
    const CameraKey& a = path->keys[0];
    const CameraKey& b = path->keys[1];
    FlightController flight;
    flight.resetFlight(0);
    flight.updateCamera(*path, 0, nullptr);
    for (float t : {1.0f, 2.0f, 3.0f}) {
        flight.updateCamera(*path, t, nullptr);  // shows the previous frame's parameter
        // The second call at the same time shows the parameter the first one left, which is t / 4
        // as the segment lasts 4 s.
        flight.updateCamera(*path, t, nullptr);
        const float s = t / 4;
        expectVectorNear(flight.lookAtPoint(),
                         hermiteBasis(a.lookAt, a.lookAtTangent, b.lookAt, b.lookAtTangent, s),
                         1e-4f);
        expectVectorNear(flight.eyePosition(),
                         hermiteBasis(a.position, a.positionTangent, b.position,
                                      b.positionTangent, s),
                         1e-4f);
    }
}

TEST(HermiteCubic, MatchesTheBasisForm) {
    const gfx::Vector3 p0{1, -2, 3}, v0{4, 0.5f, -1}, p1{-3, 6, 2}, v1{0.25f, -7, 5};
    const FlightController::Cubic cubic = hermiteCubic(p0, v0, p1, v1);
    // The values above 1 matter, because after a stall the flight evaluates the cubic beyond its
    // end, up to 3.5 in the stall test.
    for (float s : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f, 1.3f, 3.5f}) {
        // The tolerance grows with the cube of s, as the cubic term does: at 3.5 it is about 44
        // times the one at 0.
        expectVectorNear(evaluateCubic(cubic, s), hermiteBasis(p0, v0, p1, v1, s),
                         1e-4f * (1 + s * s * s));
    }
}

TEST(HermiteCubic, KeepsLargeCoordinatesPrecise) {
    // Built in double precision: the ends come back to the float keys exactly.
    const gfx::Vector3 p0{592.968f, 0, 1038.096f}, v0{-13.1f, 0, 7.7f};
    const gfx::Vector3 p1{587.9f, 0, 1015.64f}, v1{0.3f, 0, -9.9f};
    const FlightController::Cubic cubic = hermiteCubic(p0, v0, p1, v1);
    // At 1 the result is the sum of the cubic's coefficients, so rounding in any of them would
    // show against the end key.
    const gfx::Vector3 start = evaluateCubic(cubic, 0), end = evaluateCubic(cubic, 1);
    EXPECT_EQ(start.x, p0.x);
    EXPECT_EQ(start.z, p0.z);
    EXPECT_EQ(end.x, p1.x);
    EXPECT_EQ(end.z, p1.z);
}

TEST(FlightView, SetsTheLookAtMatrixOnTheDevice) {
    CameraFileLibrary resources;
    auto path = std::make_unique<CameraPath>();
    loadCameraPath(resources, 178, *path);
    gfx::RecordingDevice device;
    FlightController flight;
    flight.resetFlight(0);
    flight.updateCamera(*path, 0, &device);
    flight.updateCamera(*path, 12.0f, &device);
    const gfx::Matrix* view = device.transform(gfx::TransformType::view);
    ASSERT_NE(view, nullptr);
    gfx::Matrix expected;
    // Built from the eye and look-at point the last frame left, so the matrix must belong to that
    // same frame; exact equality holds as the inputs are the same.
    gfx::matrixLookAtLH(expected, flight.eyePosition(), flight.lookAtPoint(), {0, 1, 0});
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(view->m[r][c], expected.m[r][c]);
            EXPECT_EQ(flight.viewMatrix().m[r][c], expected.m[r][c]);
        }
    }
    // Two frames, two calls: the view is set once per update.
    EXPECT_EQ(device.log().count(gfx::CallKind::setTransform), 2u);
}

TEST(FlightView, NoDeviceStillMovesTheCamera) {
    CameraFileLibrary resources;
    auto path = std::make_unique<CameraPath>();
    loadCameraPath(resources, 176, *path);
    FlightController flight;
    flight.resetFlight(0);
    flight.updateCamera(*path, 0, nullptr);
    flight.updateCamera(*path, 2, nullptr);
    // Needed for the camera to move at all: the frame at 2 s still shows parameter 0, and only
    // this one shows what that frame left.
    flight.updateCamera(*path, 3, nullptr);
    EXPECT_GT(gfx::distance(flight.eyePosition(), {376.96f, 0, 5.52f}), 0.5f);
    EXPECT_NE(flight.viewMatrix().m[3][3], 0.0f);
}

TEST(FlightView, LastSegmentOfPlanetJumpingTurnsToTheOrigin) {
    CameraFileLibrary resources;
    auto path = std::make_unique<CameraPath>();
    loadCameraPath(resources, 178, *path);
    ASSERT_EQ(path->keyCount, 48);
    FlightController flight;
    flight.resetFlight(0);
    // Quarter seconds are exact in binary, so the frame at 235 s, the last key's time, leaves a
    // parameter of exactly 1. The end frame after it draws that value, which is why the last key
    // can be checked to 1e-3.
    float t = 0;
    ASSERT_TRUE(playUntilKey(flight, *path, 47, t));
    expectVectorNear(flight.eyePosition(), {282.32f, 0, -71.56f}, 3.0f);
    expectVectorNear(flight.lookAtPoint(), {222.2f, 0, -46.64f}, 15.0f);
    ASSERT_TRUE(playUntilKey(flight, *path, 0, t));
    // The end frame shows the last key itself.
    expectVectorNear(flight.eyePosition(), {232.72f, 0, -26.92f}, 1e-3f);
    expectVectorNear(flight.lookAtPoint(), {0, 0, 0}, 1e-3f);
}

struct ShortPathCase {
    const char* name;
    int keys;
};

// GoogleTest finds this by its name and prints the case name in place of the raw bytes.
void PrintTo(const ShortPathCase& c, std::ostream* out) { *out << c.name; }

class ShortPathFlight : public ::testing::TestWithParam<ShortPathCase> {};

// With fewer than two keys there is no segment to fly. The index stays 0 with the advance pending,
// and the device gets the identity matrix, even though key 0 holds a position.
TEST_P(ShortPathFlight, CameraStaysWithoutNaN) {
    auto path = std::make_unique<CameraPath>();
    path->keyCount = GetParam().keys;
    path->keys[0].position = {5, 1, 2};
    path->keys[0].lookAt = {5, 1, 9};
    gfx::RecordingDevice device;
    FlightController flight;
    flight.resetFlight(0);
    for (float t : {0.0f, 0.5f, 10.0f}) flight.updateCamera(*path, t, &device);
    EXPECT_TRUE(isFinite(flight.eyePosition()));
    EXPECT_TRUE(isFinite(flight.lookAtPoint()));
    EXPECT_EQ(flight.keyIndex(), 0);
    EXPECT_TRUE(flight.advancePending());
    const gfx::Matrix* view = device.transform(gfx::TransformType::view);
    ASSERT_NE(view, nullptr);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(view->m[r][c], r == c ? 1.0f : 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortPathFlight,
                         ::testing::Values(ShortPathCase{"None", 0}, ShortPathCase{"One", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys a damaged path can hold: every value a float, but the arithmetic on them is not.
struct ExtremeKeysCase {
    // Only the three times and the second key's position and tangent differ between cases; the
    // test fills in the rest with small values.
    const char* name;
    float times[3];
    gfx::Vector3 secondPosition, secondTangent;
};

void PrintTo(const ExtremeKeysCase& c, std::ostream* out) { *out << c.name; }

bool isFinite(const gfx::Matrix& m) {
    for (const auto& row : m.m) {
        for (float value : row) {
            if (!std::isfinite(value)) return false;
        }
    }
    return true;
}

class ExtremeKeysFlight : public ::testing::TestWithParam<ExtremeKeysCase> {
protected:
    // A failed assertion in here returns only from this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void frame(double appTime) {
        flight.updateCamera(*path, appTime, nullptr);
        ASSERT_TRUE(isFinite(flight.eyePosition())) << appTime;
        ASSERT_TRUE(isFinite(flight.lookAtPoint())) << appTime;
        ASSERT_TRUE(isFinite(flight.viewMatrix())) << appTime;
    }

    std::unique_ptr<CameraPath> path = std::make_unique<CameraPath>();
    FlightController flight;
};

// Played for a while, then past the last key: each frame then passes one key.
TEST_P(ExtremeKeysFlight, CameraStaysFiniteAndThePathStillEnds) {
    const ExtremeKeysCase& c = GetParam();
    path->keyCount = 3;
    path->keys[0] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 9}, {1, 0, 0}, c.times[0]};
    path->keys[1] = {c.secondPosition, c.secondTangent, {2, 0, 9}, {1, 0, 0}, c.times[1]};
    path->keys[2] = {{3, 0, 0}, {1, 0, 0}, {3, 0, 9}, {1, 0, 0}, c.times[2]};
    flight.resetFlight(0);
    for (int n = 0; n <= 120; ++n) ASSERT_NO_FATAL_FAILURE(frame(n / 60.0));
    // Added in double precision. At 3.4e38 the extra second is lost even so, and the frame time
    // then equals the last key's time, which must still end the path.
    const double pastTheEnd = static_cast<double>(c.times[2]) + 1;
    // The start time stays 0 from the reset until the end frame sets it, so it tells when the path
    // is over. Four frames are enough to pass the three keys.
    for (int n = 0; n < 4 && flight.pathStartTime() == 0; ++n) {
        ASSERT_NO_FATAL_FAILURE(frame(pastTheEnd + n / 60.0));
    }
    EXPECT_GT(flight.pathStartTime(), 0.0) << "the path never ended";
}

// In the first case sums such as 3 * 3e38 exceed the float range of about 3.4e38. In the second, 1
// / 1e-44 does. In the third the segment's length does, as 3e38 - (-3e38) = 6e38.
INSTANTIATE_TEST_SUITE_P(
    Keys, ExtremeKeysFlight,
    ::testing::Values(
        ExtremeKeysCase{"CurveBeyondTheFloatRange", {0, 2, 4}, {3e38f, 0, 0}, {3e38f, 0, -3e38f}},
        ExtremeKeysCase{"SegmentTooShortToDivideBy", {0, 1e-44f, 4}, {2, 0, 0}, {1, 0, 0}},
        ExtremeKeysCase{"SegmentLongerThanTheFloatRange", {-3e38f, 3e38f, 3.4e38f}, {2, 0, 0},
                        {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first two keys share time 0, so dividing by that segment's length is impossible. The first
// frame leaves the advance pending at once, and the frame at 1 s is already in the second segment
// at 1 / 4 = 0.25.
TEST(FlightTiming, KeysWithoutTimeBetweenThemArePassedAtOnce) {
    auto path = std::make_unique<CameraPath>();
    path->keyCount = 3;
    const float times[] = {0, 0, 4};
    for (int i = 0; i < 3; ++i) {
        path->keys[i].time = times[i];
        path->keys[i].position = {static_cast<float>(i), 0, 0};
        path->keys[i].lookAt = {static_cast<float>(i), 0, 10};
    }
    FlightController flight;
    flight.resetFlight(0);
    flight.updateCamera(*path, 0, nullptr);
    EXPECT_TRUE(flight.advancePending());
    EXPECT_TRUE(isFinite(flight.eyePosition()));
    flight.updateCamera(*path, 1, nullptr);
    EXPECT_EQ(flight.keyIndex(), 2);
    EXPECT_NEAR(flight.segmentParameter(), 0.25f, 1e-6f);
    flight.updateCamera(*path, 2, nullptr);
    // The wide tolerance allows for the curve's easing: with zero tangents the cubic at 0.25 gives
    // 1 + 3/16 - 1/32, about 1.156, and not the 1.25 of a straight line.
    expectVectorNear(flight.eyePosition(), {1.25f, 0, 0}, 0.3f);
}

}  // namespace
