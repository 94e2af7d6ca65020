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

    bool passed() const { return failures.empty(); }
};

CheckReport checkPathText(const std::string& text, const PathFacts& facts);

// Human-readable summary of a report, one fact per line.
std::string describeReport(const CheckReport& report, const PathFacts& facts);

}  // namespace pathcheck
