/*
 * Samples the cubic curves between the keys and tests each sampled point against the catalogue's
 * bodies. checkFlight feeds the samples in time order to one FlightWalk, which carries the closest
 * distances, open visits and previous sample from call to call. Its finish must come after the
 * last sample, since it closes open visits and fills the totals in the report. The tests for
 * required planets and tangent lengths follow that.
 */
#include "path_flight_check.h"

#include <cmath>
#include <sstream>

#include "gfx/vector_math.h"
#include "scene/catalogue.h"
#include "scene/flight_controller.h"

namespace pathcheck {
namespace {

// A segment of 5 s is sampled every 0.0125 s, one of 40 s every 0.1 s. Fewer samples could step
// over a short approach.
constexpr int samplesPerSegment = 400;
constexpr float nearRadii = 8;          // the ticker's near test
constexpr float clearanceRadii = 1.5f;  // closest a planet's centre may come
constexpr float sunClearance = 80;
constexpr float minimumViewDistance = 1;
constexpr float steepestView = 0.95f;  // |direction.y|, for a unit direction

// The tilt is in radians about the z axis; the two radii are multiples of the planet's radius.
struct Ring {
    int body;
    float inner, outer, tilt;  // radii relative to the planet
};
const Ring rings[] = {{body::saturn, 1.2f, 1.8f, 0.7853982f},
                      {body::uranus, 1.1f, 1.24f, 1.5707964f}};

struct Sample {
    float time;
    gfx::Vector3 eye, lookAt;
};

// Tracks one run of the sampled flight against every rule.
class FlightWalk {
public:
    FlightWalk(const PathFacts& facts, CheckReport& report) : facts_(facts), report_(report) {
        buildCatalogue(catalogue_);
        // Larger than any distance in the scene, so the first sample replaces it.
        for (float& d : closest_) d = 1e30f;
    }

    void visit(const Sample& sample) {
        checkView(sample);
        for (int i = 0; i < body::count; ++i) checkBody(i, sample);
        // A ring crossing needs two points, so the first sample is only stored. previous_ is
        // replaced after the ring tests, because they and their failure message use the old one.
        if (havePrevious_) {
            for (const Ring& ring : rings) checkRing(ring, previous_.eye, sample.eye);
        }
        previous_ = sample;
        havePrevious_ = true;
    }

    void finish() {
        for (int i = 0; i < body::count; ++i) {
            // A flight may end inside a near zone; such a visit ends at the last sample's time.
            // This has to precede checkVisits, which reads the leave times.
            if (inside_[i]) closeVisit(i, previous_.time);
            const float radii = closest_[i] / catalogue_.planets[i].radius;
            // Compared in radii of each body, so the body reported as closest need not be the one
            // at the smallest distance. The negative closestBody lets the first body in.
            if (report_.closestBody < 0 || radii < report_.closestApproach) {
                report_.closestApproach = radii;
                report_.closestDistance = closest_[i];
                report_.closestBody = i;
            }
        }
        checkVisits();
    }

private:
    // Each broken rule is reported once, at the first place it breaks.
    void fail(const Sample& sample, const std::string& what) {
        // The text is compared without the time, so a rule broken over hundreds of samples gives
        // one line. Planet names are part of the text, which keeps failures at different planets
        // apart.
        for (const std::string& seen : broken_) {
            if (seen == what) return;
        }
        broken_.push_back(what);
        std::ostringstream out;
        out << "t=" << sample.time << ": " << what;
        report_.failures.push_back(out.str());
    }

    void checkView(const Sample& sample) {
        const gfx::Vector3 direction = sample.lookAt - sample.eye;
        const float distance = gfx::length(direction);
        // Tested first, which also keeps a zero distance out of the division below. The limit of
        // 0.95 there is a slope of about 72 degrees.
        if (distance < minimumViewDistance) {
            fail(sample, "eye on the look-at point");
        } else if (std::fabs(direction.y) / distance > steepestView) {
            fail(sample, "looks straight up or down");
        }
    }

    void checkBody(int i, const Sample& sample) {
        const PlanetRecord& planet = catalogue_.planets[i];
        const float d = gfx::distance(sample.eye, planet.position);
        closest_[i] = std::fmin(closest_[i], d);
        // The Sun's limit is a plain distance, a planet's a multiple of its radius: with radius 4
        // the eye must stay at least 6 away.
        if (i == body::sun ? d <= sunClearance : d < clearanceRadii * planet.radius) {
            fail(sample, std::string("too close to ") + planet.name);
        }
        // Only a change of this flag opens or closes a visit. The visit starts with equal enter
        // and leave times, and the first sample outside sets the real leave time.
        const bool inside = d < nearRadii * planet.radius;
        if (inside && !inside_[i]) {
            report_.bodiesPassed |= 1u << i;
            report_.visits.push_back({i, sample.time, sample.time});
        } else if (!inside && inside_[i]) {
            closeVisit(i, sample.time);
        }
        inside_[i] = inside;
    }

    void closeVisit(int i, float time) {
        // Searched from the back because a body can be visited more than once, and its newest
        // entry is the open one.
        for (auto it = report_.visits.rbegin(); it != report_.visits.rend(); ++it) {
            if (it->body == i) {
                it->leaveTime = time;
                return;
            }
        }
    }

    // The eye must not cross a ring's plane inside the annulus.
    void checkRing(const Ring& ring, const gfx::Vector3& from, const gfx::Vector3& to) {
        const PlanetRecord& planet = catalogue_.planets[ring.body];
        const float c = std::cos(ring.tilt), s = std::sin(ring.tilt);
        const auto local = [&](const gfx::Vector3& p) {
            const gfx::Vector3 q = p - planet.position;
            // Turns the point into the ring's own frame, where the ring lies in the plane y = 0.
            // For a tilt of a quarter turn, local y is -q.x, so the plane to cross is the one of
            // constant x through the planet.
            return gfx::Vector3{q.x * c + q.y * s, -q.x * s + q.y * c, q.z};
        };
        const gfx::Vector3 a = local(from), b = local(to);
        // Both ends on one side means no crossing. A start exactly on the plane is still tested,
        // since a step that ends there from below counts as staying on its side.
        if ((a.y > 0) == (b.y > 0) && a.y != 0) return;
        // The share of the step at which y reaches 0: from 3 to -1 it is 3 / 4 = 0.75. Equal
        // heights get here only when both are 0, where the division would be 0 / 0.
        const float f = (a.y == b.y) ? 0 : a.y / (a.y - b.y);
        const gfx::Vector3 hit = a + (b - a) * f;
        const float radial = std::hypot(hit.x, hit.z) / planet.radius;
        if (radial >= ring.inner && radial <= ring.outer) {
            fail(previous_, std::string("flies through the ring of ") + planet.name);
        }
    }

    void checkVisits() {
        if (report_.visits.size() < 2) return;
        float gap = 1e30f;
        for (std::size_t k = 1; k < report_.visits.size(); ++k) {
            const Visit& before = report_.visits[k - 1];
            const Visit& next = report_.visits[k];
            // Visits are in order of entry. Leaving one planet at 40 s and reaching the next at 43
            // s is a gap of 3; overlapping near zones give a negative gap. Returning to the same
            // body does not count.
            if (before.body != next.body) gap = std::fmin(gap, next.enterTime - before.leaveTime);
        }
        report_.minimumVisitGap = gap;
        if (facts_.minimumVisitGap > 0 && gap < facts_.minimumVisitGap) {
            report_.failures.push_back("planet visits too close together for the ticker");
        }
    }

    const PathFacts& facts_;
    CheckReport& report_;
    Catalogue catalogue_;
    float closest_[body::count];
    bool inside_[body::count] = {};
    Sample previous_{};
    bool havePrevious_ = false;
    std::vector<std::string> broken_;
};

// The member pointers let one function serve both eye and look-at. There is one tangent per key
// but one distance fewer, hence the two divisors: a mean length of 17 over a mean spacing of 20
// gives 0.85. Needs at least two keys; if all points coincide it gives 0, which fails the range
// test.
float meanRatio(const CameraPath& path, gfx::Vector3 CameraKey::*point,
                gfx::Vector3 CameraKey::*tangent) {
    double tangents = 0, distances = 0;
    for (std::int32_t i = 0; i < path.keyCount; ++i) {
        tangents += gfx::length(path.keys[i].*tangent);
        if (i + 1 < path.keyCount) {
            distances += gfx::distance(path.keys[i].*point, path.keys[i + 1].*point);
        }
    }
    if (distances <= 0) return 0;
    return static_cast<float>((tangents / path.keyCount) / (distances / (path.keyCount - 1)));
}

void checkTangentRatio(float ratio, const char* what, CheckReport& report) {
    if (ratio < 0.8f || ratio > 0.9f) {
        report.failures.push_back(std::string(what) + " tangents not 0.8 to 0.9 of the key spacing");
    }
}

}  // namespace

void checkFlight(const CameraPath& path, const PathFacts& facts, CheckReport& report) {
    if (path.keyCount < 2) return;
    FlightWalk walk(facts, report);
    for (std::int32_t i = 0; i + 1 < path.keyCount; ++i) {
        const CameraKey& from = path.keys[i];
        const CameraKey& to = path.keys[i + 1];
        const FlightController::Cubic eye =
            hermiteCubic(from.position, from.positionTangent, to.position, to.positionTangent);
        const FlightController::Cubic lookAt =
            hermiteCubic(from.lookAt, from.lookAtTangent, to.lookAt, to.lookAtTangent);
        // Sample 0 of a later segment is the end of the one before, so it is skipped. A path of 53
        // keys gives 52 * 400 + 1 = 20801 samples.
        for (int j = (i == 0 ? 0 : 1); j <= samplesPerSegment; ++j) {
            const float s = static_cast<float>(j) / samplesPerSegment;
            walk.visit({from.time + s * (to.time - from.time), evaluateCubic(eye, s),
                        evaluateCubic(lookAt, s)});
        }
    }
    walk.finish();
    // Extra planets passed do no harm. Required 0x3FE with 0x3DE passed leaves 0x20, which is body
    // 5.
    const std::uint32_t missing = facts.requiredVisits & ~report.bodiesPassed;
    if (missing != 0) report.failures.push_back("does not pass every planet it should visit");
    report.positionTangentRatio =
        meanRatio(path, &CameraKey::position, &CameraKey::positionTangent);
    report.lookAtTangentRatio = meanRatio(path, &CameraKey::lookAt, &CameraKey::lookAtTangent);
    checkTangentRatio(report.positionTangentRatio, "position", report);
    checkTangentRatio(report.lookAtTangentRatio, "look-at", report);
}

}  // namespace pathcheck
