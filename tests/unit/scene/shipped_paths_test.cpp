#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "testing/camera_path_files.h"
#include "figure_lines.h"
#include "path_checker.h"
#include "seen_listing.h"

namespace {

class ShippedPath : public ::testing::TestWithParam<int> {};

TEST_P(ShippedPath, MeetsEveryRule) {
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(GetParam());
    ASSERT_NE(facts, nullptr);
    const std::string text = readCameraPathFile(cameraPathFileName(facts->resourceId));
    ASSERT_FALSE(text.empty()) << cameraPathFileName(facts->resourceId);
    const pathcheck::CheckReport report = pathcheck::checkPathText(text, *facts);
    EXPECT_TRUE(report.passed()) << pathcheck::describeReport(report, *facts);
    EXPECT_EQ(report.bodiesPassed & 1u, 0u) << "came near the Sun";
}

INSTANTIATE_TEST_SUITE_P(Resources, ShippedPath, ::testing::Values(170, 175, 176, 177, 178),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(ShippedPath, QuickAndSlowFlightsVisitEveryPlanet) {
    for (int id : {170, 175}) {
        const pathcheck::PathFacts* facts = pathcheck::factsForResource(id);
        const pathcheck::CheckReport report =
            pathcheck::checkPathText(readCameraPathFile(cameraPathFileName(facts->resourceId)), *facts);
        EXPECT_EQ(report.bodiesPassed, pathcheck::allPlanets) << id;
    }
}

// The checker itself: a flaw put into a good path must be found.
struct Flaw {
    const char* name;
    std::string (*apply)(std::string);
};

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string lineFeedsOnly(std::string text) {
    std::string out;
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

std::string keyOnPluto(std::string text) {
    // The third key is the one beside Pluto; put the eye on its centre.
    const std::size_t line = text.find("pt=3 ");
    const std::size_t px = text.find("px=", line), end = text.find(" vx=", line);
    return text.replace(px, end - px, "px=400.000000 py=0.000000 pz=50.000000");
}

std::string withoutUnreadKey(std::string text) { return text.substr(0, text.rfind('\n') + 1); }

std::string fiveDecimals(std::string text) {
    return replaceFirst(text, "tim=5.000000 ", "tim=5.00000 ");
}

std::string lastKeyTwiceAsFar(std::string text) {
    return replaceFirst(text, "px=366.200000", "px=732.400000");
}

class CheckerFinds : public ::testing::TestWithParam<Flaw> {};

TEST_P(CheckerFinds, FlawInQuickTravel) {
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(170);
    const std::string good = readCameraPathFile(cameraPathFileName(facts->resourceId));
    const std::string bad = GetParam().apply(good);
    ASSERT_NE(bad, good);
    EXPECT_FALSE(pathcheck::checkPathText(bad, *facts).passed());
}

INSTANTIATE_TEST_SUITE_P(
    Flaws, CheckerFinds,
    ::testing::Values(Flaw{"LineFeedsOnly", lineFeedsOnly}, Flaw{"KeyOnPluto", keyOnPluto},
                      Flaw{"WithoutUnreadKey", withoutUnreadKey},
                      Flaw{"FiveDecimals", fiveDecimals},
                      Flaw{"LastKeyMoved", lastKeyTwiceAsFar}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets fields of one key line ("px" and so on) to new values.
std::string withKeyFields(std::string text, int key,
                          std::initializer_list<std::pair<const char*, double>> fields) {
    const std::size_t line = text.find("pt=" + std::to_string(key) + " ");
    for (const auto& [name, value] : fields) {
        const std::size_t at = text.find(std::string(" ") + name + "=", line) + 2 + std::strlen(name);
        char formatted[32];
        std::snprintf(formatted, sizeof formatted, "%.6f", value);
        text.replace(at, text.find(' ', at) - at, formatted);
    }
    return text;
}

double keyField(const std::string& text, int key, const char* name) {
    const std::size_t line = text.find("pt=" + std::to_string(key) + " ");
    const std::size_t at = text.find(std::string(" ") + name + "=", line) + 2 + std::strlen(name);
    return std::atof(text.c_str() + at);
}

// The look-at of a run of keys swung round to point back where the eye came from.
std::string lookingBack(const std::string& text, int first, int last) {
    std::string out = text;
    for (int key = first; key <= last; ++key) {
        const double px = keyField(text, key, "px"), pz = keyField(text, key, "pz");
        const double lx = keyField(text, key, "lx"), lz = keyField(text, key, "lz");
        out = withKeyFields(out, key, {{"lx", 2 * px - lx}, {"lz", 2 * pz - lz}});
    }
    return out;
}

// The eye of a run of keys mirrored across the line z = planetZ, looking back the
// same way: a planet passed on its sunny side is now passed on its night side.
std::string onNightSide(const std::string& text, int first, int last, double planetZ) {
    std::string out = text;
    for (int key = first; key <= last; ++key) {
        out = withKeyFields(out, key, {{"pz", 2 * planetZ - keyField(text, key, "pz")},
                                       {"lz", 2 * planetZ - keyField(text, key, "lz")},
                                       {"vz", -keyField(text, key, "vz")},
                                       {"cz", -keyField(text, key, "cz")}});
    }
    return out;
}

// The view of a run of keys turned about the eye in the plane: what was in the
// middle slides to an edge, however far off the look-at point lies.
std::string turnedAside(const std::string& text, int first, int last, double degrees) {
    const double radians = degrees * 3.14159265358979 / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    std::string out = text;
    for (int key = first; key <= last; ++key) {
        const double px = keyField(text, key, "px"), pz = keyField(text, key, "pz");
        const double dx = keyField(text, key, "lx") - px, dz = keyField(text, key, "lz") - pz;
        out = withKeyFields(out, key, {{"lx", px + c * dx + s * dz}, {"lz", pz - s * dx + c * dz}});
    }
    return out;
}

// The look-at of a run of keys held just beside the Sun (right on it, the flare line
// has no direction and the flare no size).
std::string lookingAtTheSun(const std::string& text, int first, int last) {
    std::string out = text;
    for (int key = first; key <= last; ++key) {
        out = withKeyFields(out, key, {{"lx", 220}, {"lz", 1140}, {"cx", 0}, {"cz", 0}});
    }
    return out;
}

struct BrokenRule {
    const char* name;
    int resourceId;
    std::string (*apply)(const std::string&);
    const char* failure;  // part of the failure the checker must report
};

void PrintTo(const BrokenRule& c, std::ostream* out) { *out << c.name; }

class CheckerFindsBroken : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(CheckerFindsBroken, Rule) {
    const BrokenRule& c = GetParam();
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(c.resourceId);
    const std::string good = readCameraPathFile(cameraPathFileName(facts->resourceId));
    const std::string bad = c.apply(good);
    ASSERT_NE(bad, good);
    const pathcheck::CheckReport report = pathcheck::checkPathText(bad, *facts);
    bool found = false;
    for (const std::string& failure : report.failures) {
        found = found || failure.find(c.failure) != std::string::npos;
    }
    EXPECT_TRUE(found) << pathcheck::describeReport(report, *facts);
}

INSTANTIATE_TEST_SUITE_P(
    Flaws, CheckerFindsBroken,
    ::testing::Values(
        // One key looking back: the view whips round and back within ten seconds.
        BrokenRule{"ViewWhipsRound", 170, [](const std::string& t) { return lookingBack(t, 20, 20); },
                   "the view turns at"},
        // A pause key of the slow drift given a cruising tangent: 4 s before it, 20 s after.
        BrokenRule{"SpeedJumpsWhereTheStepChanges", 175,
                   [](const std::string& t) { return withKeyFields(t, 4, {{"vx", 0}, {"vz", -8}}); },
                   "the speed jumps by"},
        BrokenRule{"KeyKnockedSideways", 176,
                   [](const std::string& t) {
                       return withKeyFields(t, 20, {{"px", keyField(t, 20, "px") + 90}});
                   },
                   "the acceleration reaches"},
        // Looking away while closing on Mercury.
        BrokenRule{"PlanetHardlySeen", 170, [](const std::string& t) { return lookingBack(t, 23, 25); },
                   "Mercury (visit at"},
        BrokenRule{"LooksIntoEmptySpace", 177, [](const std::string& t) { return lookingBack(t, 20, 45); },
                   "is in view for only"},
        // Mercury passed on its night side, and kept off the middle of the screen.
        BrokenRule{"NightSideOfMercury", 170,
                   [](const std::string& t) { return onNightSide(t, 23, 25, 950); }, "lit:"},
        BrokenRule{"MercuryAtTheEdge", 170,
                   [](const std::string& t) { return turnedAside(t, 22, 26, 40); }, "whole:"},
        // A minute looking into the Sun.
        BrokenRule{"StaresAtTheSun", 176, [](const std::string& t) { return lookingAtTheSun(t, 20, 32); },
                   "flare:"},
        // Looking away all the way: the panel speaks of planets behind the eye.
        BrokenRule{"PanelForPlanetsBehind", 170, [](const std::string& t) { return lookingBack(t, 2, 52); },
                   "panel:"},
        // The eye put by the Earth just after Venus: the two visits run into each other.
        BrokenRule{"VisitsTooCloseForTheTicker", 170,
                   [](const std::string& t) {
                       return withKeyFields(t, 28, {{"px", 160.5}, {"pz", 855}});
                   },
                   "are never shown in full"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two keys a unit apart with the same look-at point: the camera all but stands still.
std::string standingCamera(double ex, double ez, double lx, double lz) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "pt=1 tim=0.000000 px=%.6f py=0.000000 pz=%.6f vx=1.000000 vy=0.000000 "
                  "vz=0.000000 lx=%.6f ly=0.000000 lz=%.6f cx=0.000000 cy=0.000000 cz=0.000000 \r\n"
                  "pt=2 tim=5.000000 px=%.6f py=0.000000 pz=%.6f vx=1.000000 vy=0.000000 "
                  "vz=0.000000 lx=%.6f ly=0.000000 lz=%.6f cx=0.000000 cy=0.000000 cz=0.000000 \r\n",
                  ex, ez, lx, lz, ex + 1, ez, lx, lz);
    return text;
}

bool reports(const pathcheck::CheckReport& report, const char* what) {
    for (const std::string& failure : report.failures) {
        if (failure.find(what) != std::string::npos) return true;
    }
    return false;
}

TEST(CheckerFinds, LabelsOnTopOfEachOther) {
    // Beyond Saturn on the line from Jupiter through it: the two names stand in one place.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    const pathcheck::CheckReport report =
        pathcheck::checkPathText(standingCamera(670, 275, 400, 470), *facts);
    EXPECT_TRUE(reports(report, "clash:")) << pathcheck::describeReport(report, *facts);
}

TEST(CheckerFinds, LabelCutByTheTopEdge) {
    // Close before Saturn: its name, lifted above it, runs off the top of the screen.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    const pathcheck::CheckReport report =
        pathcheck::checkPathText(standingCamera(400, 495, 400, 470), *facts);
    EXPECT_TRUE(reports(report, "cut:")) << pathcheck::describeReport(report, *facts);
}

TEST(CheckerFinds, NothingMoves) {
    // Looking away from every body into the stars, drifting a unit in five seconds.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    const pathcheck::CheckReport report =
        pathcheck::checkPathText(standingCamera(0, -500, 0, -1000), *facts);
    EXPECT_TRUE(reports(report, "still:")) << pathcheck::describeReport(report, *facts);
}

// The composition figures of a camera standing at (ex, ez) looking at (lx, lz).
pathcheck::CompositionFigures standingFigures(double ex, double ez, double lx, double lz) {
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    return pathcheck::checkPathText(standingCamera(ex, ez, lx, lz), *facts).composition;
}

TEST(CheckerMeasures, LargeDiscOnScreen) {
    // 150 units before Jupiter its disc is 57 pixels across the middle; into the stars, none.
    const pathcheck::CompositionFigures jupiter = standingFigures(220, 450, 220, 600);
    EXPECT_GT(jupiter.discShare, 0.99f);
    EXPECT_GT(jupiter.openingDiscShare, 0.99f);
    const pathcheck::CompositionFigures stars = standingFigures(0, -500, 0, -1000);
    EXPECT_LT(stars.discShare, 0.01f);
    EXPECT_LT(stars.openingDiscShare, 0.01f);
    // Jupiter 300 units off: 29 pixels, a dot rather than a world.
    EXPECT_LT(standingFigures(220, 300, 220, 600).discShare, 0.01f);
}

TEST(CheckerMeasures, DiscCreditGrowsAsADiscNearsItsSize) {
    // For tuning: 29 of the 40 pixels earn about that share, a full disc all of it,
    // the same disc turned a little off screen less, and empty sky nothing.
    EXPECT_NEAR(standingFigures(220, 300, 220, 600).discCredit, 28.7f / 40, 0.02f);
    EXPECT_GT(standingFigures(220, 450, 220, 600).discCredit, 0.99f);
    const float offScreen = standingFigures(220, 450, 100, 600).discCredit;
    EXPECT_GT(offScreen, 0.05f);
    EXPECT_LT(offScreen, 0.95f);
    EXPECT_LT(standingFigures(0, -500, 0, -1000).discCredit, 0.01f);
}

struct SaturnView {
    const char* name;
    double ex, ez;      // 60 units from Saturn, inside its near zone
    float phaseAbove;   // the share seen as a ball lies above phaseAbove and below phaseBelow
    float phaseBelow;
    float creditFrom, creditTo;  // the share with partial credit near the range, for tuning
};

void PrintTo(const SaturnView& c, std::ostream* out) { *out << c.name; }

class CheckerMeasuresPhase : public ::testing::TestWithParam<SaturnView> {};

TEST_P(CheckerMeasuresPhase, OfSaturnSeenFrom) {
    const SaturnView& c = GetParam();
    const pathcheck::CompositionFigures figures = standingFigures(c.ex, c.ez, 400, 470);
    ASSERT_FALSE(figures.visits.empty());
    EXPECT_EQ(figures.visits.front().body, 4);
    EXPECT_GT(figures.phase.share, c.phaseAbove);
    EXPECT_LT(figures.phase.share, c.phaseBelow);
    EXPECT_GE(figures.visits.front().phaseCredit, c.creditFrom);
    EXPECT_LE(figures.visits.front().phaseCredit, c.creditTo);
    EXPECT_EQ(figures.nameCut.share, 0);
    EXPECT_EQ(figures.typingShare, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CheckerMeasuresPhase,
    ::testing::Values(
        // 55 degrees round from the way towards the light: lit from aside, a ball.
        SaturnView{"Aside", 435.8, 518.2, 0.99f, 1.01f, 1, 1},
        // Between Saturn and the light, which comes from a little below: full face,
        // some way short of the range.
        SaturnView{"FromTheLight", 381.0, 526.9, -0.01f, 0.01f, 0.3f, 0.9f},
        // Behind it, against the light: a dark disc, far outside it.
        SaturnView{"AgainstTheLight", 419.0, 413.1, -0.01f, 0.01f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckerMeasures, NameCutDuringAVisit) {
    // Close before Saturn: its name, lifted above it, runs off the top all the visit.
    const pathcheck::CompositionFigures figures = standingFigures(400, 495, 400, 470);
    EXPECT_EQ(figures.nameCut.body, 4);
    EXPECT_GT(figures.nameCut.share, 0.99f);
}

TEST(CheckerFinds, TypingAboutAPlanetBehindTheEye) {
    // In Saturn's near zone, looking away from it while its lines are typed.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    const pathcheck::CheckReport report =
        pathcheck::checkPathText(standingCamera(435.8, 518.2, 471.6, 566.4), *facts);
    EXPECT_EQ(report.composition.typingShare, 0);
    EXPECT_TRUE(reports(report, "typing:")) << pathcheck::describeReport(report, *facts);
}

TEST(CheckerPrints, FigureLinesForATunerToRead) {
    // Each failure on a line of its own, then every figure under its limit, then the visits.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    const pathcheck::CheckReport report =
        pathcheck::checkPathText(standingCamera(435.8, 518.2, 471.6, 566.4), *facts);
    const std::string lines = pathcheck::figureLines(report);
    for (const std::string& failure : report.failures) {
        EXPECT_NE(lines.find("failure " + failure + "\n"), std::string::npos) << failure;
    }
    EXPECT_NE(lines.find("\nfigure typing 0 1 1\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("\nvisit 4 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("\ncredit "), std::string::npos) << lines;
}

TEST(CheckerLists, WhatAViewerSees) {
    // 150 units before Jupiter, looking at it: its 57 px disc in the middle, its name
    // whole, and the Sun's core far beyond.
    EXPECT_EQ(pathcheck::seenListing(standingCamera(220, 450, 220, 600), 1, 0, 0, 1),
              "    0.0  Sun(445,384 r=11)  Jupiter(512,384 r=57)\n");
    // Close before Saturn: its name, lifted above it, runs off the top.
    EXPECT_NE(pathcheck::seenListing(standingCamera(400, 495, 400, 470), 1, 0, 0, 1)
                  .find("Saturn(512,384 r=290) name cut"),
              std::string::npos);
    // Into the stars: nothing, and no line past the last key.
    EXPECT_EQ(pathcheck::seenListing(standingCamera(0, -500, 0, -1000), 1, 4, 6, 2), "    4.0  -\n");
}

TEST(CheckerFinds, PathThroughSaturnsRing) {
    // Two keys crossing the ring's plane inside the annulus, nowhere near the planet's body.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(176);
    const std::string text =
        "pt=1 tim=0.000000 px=390.000000 py=0.000000 pz=486.000000 vx=20.000000 vy=0.000000 "
        "vz=0.000000 lx=500.000000 ly=0.000000 lz=486.000000 cx=20.000000 cy=0.000000 "
        "cz=0.000000 \r\n"
        "pt=2 tim=5.000000 px=410.000000 py=0.000000 pz=486.000000 vx=20.000000 vy=0.000000 "
        "vz=0.000000 lx=520.000000 ly=0.000000 lz=486.000000 cx=20.000000 cy=0.000000 "
        "cz=0.000000 \r\n";
    const pathcheck::CheckReport report = pathcheck::checkPathText(text, *facts);
    bool ringFound = false;
    for (const std::string& failure : report.failures) {
        ringFound = ringFound || failure.find("ring of Saturn") != std::string::npos;
    }
    EXPECT_TRUE(ringFound) << pathcheck::describeReport(report, *facts);
}

}  // namespace
