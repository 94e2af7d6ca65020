#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "path_facts.h"

// Validates a camera path text against the facts of its resource and the
// flight rules (distances along the interpolated curve, tangents, visits,
// smoothness, what is in view, the ticker at every camera speed).
namespace pathcheck {

struct Visit {
    int body;
    float enterTime, leaveTime;  // path seconds at factor 1
};

struct MotionFigures {
    float turnRate = 0, turnTime = 0;  // fastest turn of the view, degrees per second
    float speedJump = 0;               // largest speed change across a key, units per second
    int speedJumpKey = 0;              // key number, 1 for the first line
    float acceleration = 0, accelerationTime = 0;  // units per second squared
};

struct VisitView {
    int body;
    float enterTime;
    float secondsInView;  // longest stretch in view at 2 degrees or more
};

struct TickerMiss {
    float factor;
    int body;
    float enterTime;  // seconds into the flight at that factor
};

// The worst visit of the flight by one share.
struct VisitShare {
    float share = 1;
    int body = -1;
    float enterTime = 0;  // path seconds at factor 1
};

struct VisitLook {
    int body;
    float enterTime;   // path seconds at factor 1
    float lit, whole, phase, nameCut;  // shares, as in VisitShare
    float phaseCredit;  // the phase share with partial credit near the range, for tuning
};

// What a viewer sees, the worst of the six camera speeds for each figure.
struct CompositionFigures {
    std::vector<VisitLook> visits;  // every visit, at factor 1
    VisitShare lit;    // of a visit's time in view, the share the lit side faces the eye
    VisitShare whole;  // of a visit's time, the share the planet is whole on screen
    VisitShare phase;  // of a visit's time, the share it is seen as a ball, lit from aside
    VisitShare nameCut{0};  // of a visit's time, the share a readable name is cut by an edge
    float discShare = 1;    // of the flight, with a large disc on screen
    float discFactor = 0;
    float openingDiscShare = 1;  // the same over the first two minutes at the first-run speed
    // The two disc shares with partial credit for discs a little small or off
    // screen: figures that change smoothly as a path is tuned.
    float discCredit = 1, openingDiscCredit = 1;
    float flareShare = 0;       // of the flight, with the full flare in the middle of the screen
    float labelClashShare = 0;  // with two readable labels overlapping
    float labelCutShare = 0;    // with a readable label cut by a screen edge
    float longestStill = 0;     // seconds in which nothing on screen moves
    float stillTime = 0;        // where it begins, path seconds at factor 1
    float stillFactor = 0;
    float panelShare = 1;  // of the panel's time, the share its planet is on screen
    float panelFactor = 0;
    float typingShare = 1;  // of the typing's time, the share its planet is on screen
    float typingFactor = 0;
};

struct CheckReport {
    std::vector<std::string> failures;
    std::int32_t keyCount = 0;
    float duration = 0;
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    std::uint32_t bodiesPassed = 0;  // bit per body within 8 radii
    std::vector<Visit> visits;       // in the order they happen
    float closestApproach = 0;       // distance from a body's centre, in its radii
    float closestDistance = 0;       // the same in scene units
    int closestBody = -1;
    float minimumVisitGap = 0;       // seconds, 0 with fewer than two visits
    float positionTangentRatio = 0;  // mean tangent length / mean key distance
    float lookAtTangentRatio = 0;
    MotionFigures motion;
    std::vector<VisitView> visitViews;
    float coverage = 0;           // share of the flight with a body 1 degree across in view
    float longestBlank = 0;       // seconds without one
    float longestBlankStart = 0;
    int tickerVisits = 0;         // visits the real ticker ran over, at all factors
    std::vector<TickerMiss> tickerMisses;
    CompositionFigures composition;

    bool passed() const { return failures.empty(); }
};

// The camera speeds a check runs the scene at.
using SpeedFactors = std::vector<float>;
SpeedFactors allSpeedFactors();
SpeedFactors quickSpeedFactorSet();

CheckReport checkPathText(const std::string& text, const PathFacts& facts,
                          const SpeedFactors& factors = allSpeedFactors());

struct PathFigures {
    const PathFacts* facts;
    CompositionFigures figures;
    const char* label = "";  // after the file name: which version of the path
};

// The composition figures of several paths, a row per path, under the limits.
std::string compositionTable(const std::vector<PathFigures>& paths);

// Human-readable summary of a report, one fact per line.
std::string describeReport(const CheckReport& report, const PathFacts& facts);

}  // namespace pathcheck
