/*
 * Runs one camera path text through a row of separate checks, gathers their figures and failures
 * in one CheckReport, and turns finished reports into text. The text is parsed once; extents, key
 * facts, flight, motion and views work from that path or from samples of it, while the layout,
 * ticker and composition checks take the raw text. The ticker and composition checks also take the
 * speed factors, and composition plays the scene once for each. The printing functions only read
 * results, so the verdict is settled before they are called.
 */
#include "path_checker.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "flight_samples.h"
#include "path_flight_check.h"
#include "path_format_check.h"
#include "path_motion_check.h"
#include "path_composition_check.h"
#include "path_ticker_check.h"
#include "path_view_check.h"
#include "scene_run.h"
#include "scene/catalogue.h"

namespace pathcheck {
namespace {

// The limits start from the first key and not from zero: keys at x 5 and 9 must give 5 to 9, where
// a start at 0 would give 0 to 9. Without keys the report keeps its zero defaults, and the early
// return keeps the last line from reading index -1.
void measureExtents(const CameraPath& path, CheckReport& report) {
    if (path.keyCount == 0) return;
    const gfx::Vector3& first = path.keys[0].position;
    report.xMin = report.xMax = first.x;
    report.zMin = report.zMax = first.z;
    for (std::int32_t i = 0; i < path.keyCount; ++i) {
        const gfx::Vector3& p = path.keys[i].position;
        report.xMin = std::min(report.xMin, p.x);
        report.xMax = std::max(report.xMax, p.x);
        report.zMin = std::min(report.zMin, p.z);
        report.zMax = std::max(report.zMax, p.z);
    }
    // This is the flight's length only if the first key stands at time 0 and the last key is the
    // latest.
    report.duration = path.keys[path.keyCount - 1].time;
}

void describeFigures(const CheckReport& report, const Catalogue& catalogue, std::ostream& out) {
    const MotionFigures& motion = report.motion;
    out << "  fastest turn of the view: " << motion.turnRate << " degrees/s at t = "
        << motion.turnTime << "\n";
    out << "  largest speed change at a key: " << motion.speedJump << " units/s";
    // Key numbers start at 1, so the default 0 means that no jump was recorded and no key is
    // named.
    if (motion.speedJumpKey > 0) out << " at key " << motion.speedJumpKey;
    out << "\n";
    out << "  largest acceleration: " << motion.acceleration << " units/s^2 at t = "
        << motion.accelerationTime << "\n";
    out << "  large in view (2 degrees or more):";
    for (const VisitView& view : report.visitViews) {
        out << " " << catalogue.planets[view.body].name << " " << view.secondsInView << " s";
    }
    out << "\n  a body 1 degree across in view: " << report.coverage * 100
        << " % of the flight; longest without: " << report.longestBlank << " s from t = "
        << report.longestBlankStart << "\n";
    // Each entry in tickerMisses counts as one visit not typed out: 40 visits with 3 misses print
    // 37 of 40. The cast keeps the subtraction signed, as size() is unsigned.
    out << "  ticker at the six speeds: " << report.tickerVisits - static_cast<int>(report.tickerMisses.size())
        << " of " << report.tickerVisits << " visits typed out in full\n";
    const CompositionFigures& seen = report.composition;
    // The body stays -1 until some visit is worse than the starting share, so a perfect figure
    // prints without a planet. Without the test, -1 would be used as an index into the catalogue.
    const auto visit = [&](const char* what, const VisitShare& worst) {
        out << "  " << what << " " << worst.share * 100 << " %";
        if (worst.body >= 0) {
            out << " (" << catalogue.planets[worst.body].name << " at t = " << worst.enterTime << ")";
        }
        out << "\n";
    };
    out << "  visits seen lit / whole on screen / as a ball / with a name cut:";
    for (const VisitLook& look : seen.visits) {
        out << " " << catalogue.planets[look.body].name << " " << std::lround(look.lit * 100) << "/"
            << std::lround(look.whole * 100) << "/" << std::lround(look.phase * 100) << "/"
            << std::lround(look.nameCut * 100) << " %";
    }
    out << "\n";
    visit("worst visit seen lit:", seen.lit);
    visit("worst visit whole on screen:", seen.whole);
    visit("worst visit seen as a ball:", seen.phase);
    visit("worst visit with a name cut:", seen.nameCut);
    out << "  a large disc on screen: " << seen.discShare * 100 << " % of the flight at factor "
        << seen.discFactor << ", " << seen.openingDiscShare * 100
        << " % of the first two minutes at the first-run speed\n";
    out << "  longest still: " << seen.longestStill << " s from t = " << seen.stillTime
        << " at factor " << seen.stillFactor << "; panel's planet on screen "
        << seen.panelShare * 100 << " % at factor " << seen.panelFactor << ", while typing "
        << seen.typingShare * 100 << " %";
    // The factor is set only when a share falls below 1; at a full 100 % it would still be its
    // default 0, so it is left out.
    if (seen.typingShare < 1) out << " at factor " << seen.typingFactor;
    out << "\n";
}

}  // namespace

SpeedFactors allSpeedFactors() { return {std::begin(speedFactors), std::end(speedFactors)}; }

SpeedFactors quickSpeedFactorSet() {
    return {std::begin(quickSpeedFactors), std::end(quickSpeedFactors)};
}

// No check ends the run early, so one report can hold failures from several of them, and
// composition failures are appended last.
CheckReport checkPathText(const std::string& text, const PathFacts& facts, const SpeedFactors& factors) {
    CheckReport report;
    CameraPath path;
    parseCameraPath(text.data(), text.size(), path);
    report.keyCount = path.keyCount;
    measureExtents(path, report);
    checkTextLayout(text, facts, report.failures);
    checkKeyFacts(path, facts, report.failures);
    checkFlight(path, facts, report);
    // Sampled once and shared, so the motion and view checks judge the same moments of the flight.
    // With fewer than two keys both receive an empty vector.
    const std::vector<FlightSample> samples = sampleFlight(path);
    checkMotion(path, samples, report);
    checkViews(samples, report);
    checkTicker(text, facts, factors, report);
    // For a resource without a camera choice this returns at once and leaves the composition
    // defaults in place, so a share of 1 in the output need not have been measured.
    checkComposition(text, facts, factors, report);
    return report;
}

std::string describeReport(const CheckReport& report, const PathFacts& facts) {
    Catalogue catalogue;
    buildCatalogue(catalogue);
    std::ostringstream out;
    out << facts.resourceId << " " << cameraPathFileName(facts.resourceId) << ": " << report.keyCount << " keys, "
        << report.duration << " s at factor 1\n";
    out << "  camera x " << report.xMin << " to " << report.xMax << ", z " << report.zMin
        << " to " << report.zMax << "\n";
    out << "  passed within 8 radii:";
    for (const Visit& visit : report.visits) {
        out << " " << catalogue.planets[visit.body].name << " (" << visit.enterTime << "-"
            << visit.leaveTime << " s)";
    }
    // closestBody is -1 when no nearest body was recorded; the dash then takes the place of a
    // name.
    out << "\n  closest approach: " << report.closestDistance << " units = "
        << report.closestApproach << " radii of "
        << (report.closestBody >= 0 ? catalogue.planets[report.closestBody].name : "-") << "\n";
    out << "  shortest gap between visits: " << report.minimumVisitGap << " s\n";
    out << "  tangent / key spacing: position " << report.positionTangentRatio << ", look-at "
        << report.lookAtTangentRatio << "\n";
    describeFigures(report, catalogue, out);
    for (const std::string& failure : report.failures) out << "  FAIL " << failure << "\n";
    out << (report.passed() ? "  ok\n" : "  FAILED\n");
    return out.str();
}

// Heading, limit and path rows all walk the rule table in the same order with the same widths,
// which keeps each value under its rule.
std::string compositionTable(const std::vector<PathFigures>& paths) {
    int count = 0;
    const CompositionRule* rules = compositionRules(count);
    std::ostringstream out;
    out << std::fixed << std::setprecision(2);
    out << std::left << std::setw(29) << "path" << std::right;
    for (int r = 0; r < count; ++r) out << std::setw(9) << rules[r].heading;
    out << "\n" << std::left << std::setw(29) << "limit" << std::right;
    for (int r = 0; r < count; ++r) {
        // The limit is put together in its own stream because setw pads only the next item
        // written. Sent straight to out, the sign alone would be padded to 9 and the number would
        // follow it, shifting the columns.
        std::ostringstream limit;
        limit << (rules[r].atLeast ? ">=" : "<=") << std::fixed << std::setprecision(2)
              << rules[r].limit;
        out << std::setw(9) << limit.str();
    }
    out << "\n";
    for (const PathFigures& path : paths) {
        const std::string name = std::string(cameraPathFileName(path.facts->resourceId)) + path.label;
        out << std::left << std::setw(29) << name << std::right;
        for (int r = 0; r < count; ++r) out << std::setw(9) << rules[r].figure(path.figures);
        out << "\n";
    }
    for (int r = 0; r < count; ++r) out << "  " << rules[r].heading << ": " << rules[r].meaning << "\n";
    return out.str();
}

}  // namespace pathcheck
