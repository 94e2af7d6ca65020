/*
 * Measures how abruptly the camera turns, changes speed and accelerates, and reports each figure
 * that breaks its limit. The turn rate comes from the sampled flight, while the speed jumps and
 * the acceleration come straight from the path's keys and tangents. Each measuring pass raises a
 * worst value in report.motion and notes where it occurred; the limits are compared only after all
 * three have run, so a kind of fault yields at most one failure, for its worst place.
 */
#include "path_motion_check.h"

#include <cmath>
#include <sstream>

#include "gfx/vector_math.h"
#include "scene/flight_controller.h"

namespace pathcheck {
namespace {

constexpr double degreesPerRadian = 57.29577951308232;
constexpr float turnRateLimit = 40;     // degrees per second
constexpr float speedJumpLimit = 0.3f;  // units per second, across a key
constexpr float accelerationLimit = 15; // units per second squared

// Taking atan2 of the cross and dot products needs no normalized inputs and stays accurate for the
// tiny angles between neighbouring samples, where an arccosine would lose digits. The result runs
// from 0 to pi.
double angleBetween(const gfx::Vector3& a, const gfx::Vector3& b) {
    const gfx::Vector3 c = gfx::cross(a, b);
    return std::atan2(static_cast<double>(gfx::length(c)), static_cast<double>(gfx::dot(a, b)));
}

void measureTurnRate(const std::vector<FlightSample>& samples, MotionFigures& figures) {
    for (std::size_t n = 1; n < samples.size(); ++n) {
        const FlightSample& a = samples[n - 1];
        const FlightSample& b = samples[n];
        // Half a degree between samples 0.01 s apart gives 50 degrees per second, which is over
        // the limit of 40.
        const double rate =
            angleBetween(a.lookAt - a.eye, b.lookAt - b.eye) * degreesPerRadian / (b.time - a.time);
        if (rate > figures.turnRate) {
            figures.turnRate = static_cast<float>(rate);
            figures.turnTime = a.time;
        }
    }
}

// The tangent at a key serves both segments; divided by each one's duration it
// gives the velocity on that side.
void measureSpeedJumps(const CameraPath& path, MotionFigures& figures) {
    // Only inner keys have a segment on both sides, so a path of fewer than three keys has no jump
    // to measure.
    for (std::int32_t k = 1; k + 1 < path.keyCount; ++k) {
        const double before = path.keys[k].time - path.keys[k - 1].time;
        const double after = path.keys[k + 1].time - path.keys[k].time;
        // A tangent of length 6 between segments of 2 s and 3 s gives speeds 3 and 2, a jump of 1.
        // Equal durations give no jump, whatever the tangent.
        const double jump =
            gfx::length(path.keys[k].positionTangent) * std::fabs(1 / before - 1 / after);
        if (jump > figures.speedJump) {
            figures.speedJump = static_cast<float>(jump);
            // The key is stored counting from one, as the failure message prints it.
            figures.speedJumpKey = k + 1;
        }
    }
}

double magnitude(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The second derivative 6As + 2B is linear in s, so its largest length lies at an end.
void measureAcceleration(const CameraPath& path, MotionFigures& figures) {
    for (std::int32_t k = 0; k + 1 < path.keyCount; ++k) {
        const CameraKey& from = path.keys[k];
        const CameraKey& to = path.keys[k + 1];
        const double duration = to.time - from.time;
        // Written as a negation so that a NaN duration is skipped along with zero and negative
        // ones, before the division by its square.
        if (!(duration > 0)) continue;
        const FlightController::Cubic eye =
            hermiteCubic(from.position, from.positionTangent, to.position, to.positionTangent);
        double atStart[3], atEnd[3];
        for (int i = 0; i < 3; ++i) {
            atStart[i] = 2 * eye.b[i];
            atEnd[i] = 6 * eye.a[i] + 2 * eye.b[i];
        }
        const double start = magnitude(atStart), end = magnitude(atEnd);
        // The derivatives are taken over s from 0 to 1, so seconds enter squared: a length of 36
        // over a 2 s segment is 9 units per second squared.
        const double largest = std::fmax(start, end) / (duration * duration);
        if (largest > figures.acceleration) {
            figures.acceleration = static_cast<float>(largest);
            figures.accelerationTime = start >= end ? from.time : to.time;
        }
    }
}

std::string at(const char* what, float value, const char* where, float place) {
    std::ostringstream out;
    out << what << " " << value << " " << where << " " << place;
    return out.str();
}

}  // namespace

void checkMotion(const CameraPath& path, const std::vector<FlightSample>& samples,
                 CheckReport& report) {
    MotionFigures& figures = report.motion;
    measureTurnRate(samples, figures);
    measureSpeedJumps(path, figures);
    measureAcceleration(path, figures);
    if (figures.turnRate > turnRateLimit) {
        report.failures.push_back(
            at("the view turns at", figures.turnRate, "degrees per second near t =",
               figures.turnTime));
    }
    if (figures.speedJump > speedJumpLimit) {
        report.failures.push_back(at("the speed jumps by", figures.speedJump,
                                     "units per second at key",
                                     static_cast<float>(figures.speedJumpKey)));
    }
    // A value exactly at this limit fails, whereas the two checks above let their limit itself
    // pass.
    if (!(figures.acceleration < accelerationLimit)) {
        report.failures.push_back(at("the acceleration reaches", figures.acceleration,
                                     "units per second squared at t =",
                                     figures.accelerationTime));
    }
}

}  // namespace pathcheck
