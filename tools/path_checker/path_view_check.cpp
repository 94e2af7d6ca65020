/*
 * Judges what the camera shows by turning each flight sample into a record of which body centres
 * lie in the frustum and how many degrees wide each body looks. Those records keep the order of
 * the samples, so one index serves both lists. The visits already in the report are then tested
 * for how long their planet stays large in view, and the whole flight for how much of it shows
 * some body. The visits must therefore be filled in before checkViews runs.
 */
#include "path_view_check.h"

#include <cmath>
#include <sstream>

#include "gfx/d3dx.h"
#include "gfx/vector_math.h"
#include "scene/catalogue.h"

namespace pathcheck {
namespace {

constexpr float frustumHalfExtent = 0.5f;  // at distance 1
constexpr float visitDiameter = 2;         // degrees
constexpr float shownDiameter = 1;
constexpr float visitSeconds = 4;
constexpr float plutoVisitSeconds = 2;  // the smallest body
constexpr float coverageLimit = 0.9f;
constexpr double degreesPerRadian = 57.29577951308232;

struct BodyView {
    bool inView[body::count];
    float diameter[body::count];  // apparent, in degrees
};

// Builds the camera's axes from the sample, with world y as the upward reference, and tests each
// body's centre against them. A body whose centre is outside the frustum counts as out of view
// even if its edge reaches in.
BodyView viewOf(const FlightSample& sample, const Catalogue& catalogue) {
    gfx::Vector3 forward, right;
    gfx::vec3Normalize(forward, sample.lookAt - sample.eye);
    gfx::vec3Normalize(right, gfx::cross({0, 1, 0}, forward));
    const gfx::Vector3 up = gfx::cross(forward, right);
    BodyView view;
    for (int i = 0; i < body::count; ++i) {
        const PlanetRecord& planet = catalogue.planets[i];
        const gfx::Vector3 d = planet.position - sample.eye;
        const float depth = gfx::dot(d, forward);
        // The frustum widens with depth: 10 units ahead, a centre may be up to 5 units off the
        // axis each way.
        const float limit = frustumHalfExtent * depth;
        view.inView[i] = depth > 0 && std::fabs(gfx::dot(d, right)) <= limit &&
                         std::fabs(gfx::dot(d, up)) <= limit;
        // The cap keeps the arcsine defined when the eye is inside the body, which then counts as
        // 180 degrees across. A radius of 1 seen from distance 2 gives 60 degrees.
        const double ratio = std::fmin(1.0, planet.radius / static_cast<double>(gfx::length(d)));
        view.diameter[i] = static_cast<float>(2 * std::asin(ratio) * degreesPerRadian);
    }
    return view;
}

bool someBodyShown(const BodyView& view) {
    for (int i = 0; i < body::count; ++i) {
        if (view.inView[i] && view.diameter[i] >= shownDiameter) return true;
    }
    return false;
}

std::size_t sampleIndex(const std::vector<FlightSample>& samples, float time) {
    // Rounds to the nearest sample, and the lines below clamp times outside the flight to its
    // first or last one. The list must not be empty.
    const long n = std::lround((time - samples.front().time) * sampleRate);
    if (n < 0) return 0;
    return std::min(static_cast<std::size_t>(n), samples.size() - 1);
}

// The longest run in view at the visit diameter, within the stretch around the
// visit in which the planet is at least that large.
float secondsInView(const std::vector<BodyView>& views, int planet, std::size_t enter,
                    std::size_t leave) {
    // The stretch grows outwards from the visit's own samples while the planet stays at least 2
    // degrees across, so time in view just before entering or after leaving counts too.
    std::size_t first = enter, last = leave;
    while (first > 0 && views[first - 1].diameter[planet] >= visitDiameter) --first;
    while (last + 1 < views.size() && views[last + 1].diameter[planet] >= visitDiameter) ++last;
    std::size_t run = 0, longest = 0;
    for (std::size_t n = first; n <= last; ++n) {
        // One sample out of view or too small restarts the count, so separate glimpses are not
        // added together.
        run = views[n].inView[planet] && views[n].diameter[planet] >= visitDiameter ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<float>(longest) / sampleRate;
}

void checkVisitViews(const std::vector<FlightSample>& samples,
                     const std::vector<BodyView>& views, const Catalogue& catalogue,
                     CheckReport& report) {
    for (const Visit& visit : report.visits) {
        const float seconds = secondsInView(views, visit.body, sampleIndex(samples, visit.enterTime),
                                            sampleIndex(samples, visit.leaveTime));
        // Exactly the required time passes, since only a shorter one is reported.
        const float required = visit.body == body::pluto ? plutoVisitSeconds : visitSeconds;
        report.visitViews.push_back({visit.body, visit.enterTime, seconds});
        if (seconds < required) {
            std::ostringstream out;
            out << catalogue.planets[visit.body].name << " (visit at t = " << visit.enterTime
                << ") is large in view for only " << seconds << " s";
            report.failures.push_back(out.str());
        }
    }
}

void measureCoverage(const std::vector<BodyView>& views, const std::vector<FlightSample>& samples,
                     CheckReport& report) {
    std::size_t shown = 0, blank = 0;
    for (std::size_t n = 0; n < views.size(); ++n) {
        if (someBodyShown(views[n])) {
            ++shown;
            blank = 0;
            continue;
        }
        ++blank;
        const float seconds = static_cast<float>(blank) / sampleRate;
        if (seconds > report.longestBlank) {
            report.longestBlank = seconds;
            // The current blank run ends at n and holds blank samples: with n = 9 and blank = 3 it
            // began at sample 7. The strict comparison above keeps the earliest of equally long
            // runs.
            report.longestBlankStart = samples[n + 1 - blank].time;
        }
    }
    // The division relies on there being at least one view, which checkViews ensures by returning
    // early when there are no samples. With 850 of 1000 samples shown, coverage is 0.85 and fails.
    report.coverage = static_cast<float>(shown) / static_cast<float>(views.size());
    if (report.coverage < coverageLimit) {
        std::ostringstream out;
        out << "a body at least " << shownDiameter << " degree across is in view for only "
            << report.coverage * 100 << " % of the flight";
        report.failures.push_back(out.str());
    }
}

}  // namespace

void checkViews(const std::vector<FlightSample>& samples, CheckReport& report) {
    if (samples.empty()) return;
    Catalogue catalogue;
    buildCatalogue(catalogue);
    std::vector<BodyView> views;
    views.reserve(samples.size());
    for (const FlightSample& sample : samples) views.push_back(viewOf(sample, catalogue));
    checkVisitViews(samples, views, catalogue, report);
    measureCoverage(views, samples, report);
}

}  // namespace pathcheck
