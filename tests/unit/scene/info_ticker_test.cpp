/*
 * Drives the ticker with chosen times and eye positions and checks the state each frame leaves
 * behind. A run types 50 characters a second from its start time, so most tests speak in counts
 * rather than seconds. A frame updates the text with the nearness found by the frame before it and
 * only then looks for a near body, so arriving, leaving and coming back take effect one frame
 * late. Flags, count and intensity carry over from frame to frame, so the order of the frames in a
 * test is part of what it checks.
 */
#include "scene/info_ticker.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Pluto's lines end after 11, 45, 85, 111 and 143 characters.
constexpr std::int32_t plutoC1 = 11, plutoC2 = 45, plutoC5 = 143;

class InfoTickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        buildCatalogue(catalogue);
        ticker.resetInfoTicker(true);
    }
    const gfx::Vector3& at(int index) const { return catalogue.planets[index].position; }
    const gfx::Vector3 away = {0, 0, 0};

    void frame(float appTime, const gfx::Vector3& eye) {
        ticker.updateInfoTicker(appTime, eye, catalogue.planets);
    }
    // A frame whose count is n characters after the run's start.
    void frameAtCount(std::int32_t n, const gfx::Vector3& eye) {
        // The half count puts the time in the middle of a count's span, so float rounding cannot
        // tip it into a neighbour. For n = 5 the time is 10.11, and (10.11 - 10) * 50 = 5.5 gives
        // 5.
        frame(runStart + (static_cast<float>(n) + 0.5f) / 50.0f, eye);
    }
    // Comes near Pluto and takes the start time, so the next frames type.
    void startPlutoRun() {
        // Two frames are needed: the first only makes the run active, the second records its time
        // as the start. Any earlier time would do for the first.
        frame(runStart - 0.5f, at(body::pluto));
        frame(runStart, at(body::pluto));
    }
    // Types all of Pluto's lines, passing through the first line on the way.
    void typePlutoFully() {
        startPlutoRun();
        // Intensity is set only while the first line is being typed. Jumping straight to 150 would
        // give full lines with intensity 0, and the fade tests need 200.
        frameAtCount(1, at(body::pluto));
        frameAtCount(150, at(body::pluto));
    }
    void expectLines(const std::string (&expected)[InfoTicker::lineCount]) {
        for (int i = 0; i < InfoTicker::lineCount; ++i) {
            // The std::string operand makes this compare the text, not the addresses of the
            // buffers.
            EXPECT_EQ(ticker.lines[i], expected[i]) << "line " << i + 1;
        }
    }
    void expectIdle() {
        EXPECT_FALSE(ticker.active);
        EXPECT_FALSE(ticker.started);
        EXPECT_FALSE(ticker.fading);
        EXPECT_TRUE(ticker.fadeReferencePending);
        EXPECT_EQ(ticker.typedCount, 0);
        // An idle line is a single space, while a line the typing has not reached is an empty
        // string, so this tells a reset ticker from a running one.
        expectLines({" ", " ", " ", " ", " "});
    }
    std::string plutoLine(int i) const { return catalogue.planets[body::pluto].infoLines[i]; }

    const float runStart = 10.0f;
    Catalogue catalogue;
    InfoTicker ticker;
};

TEST_F(InfoTickerTest, StartValues) {
    // A separate object, because the fixture's ticker has already been through a reset in SetUp.
    const InfoTicker fresh;
    EXPECT_FALSE(fresh.active);
    EXPECT_EQ(fresh.fadeReference, 9999);
    EXPECT_TRUE(fresh.fadeReferencePending);
    EXPECT_EQ(fresh.intensity, 0);
    for (const char* line : fresh.lines) EXPECT_STREQ(line, " ");
}

TEST_F(InfoTickerTest, ApproachingAPlanetStartsARun) {
    frame(1, away);
    EXPECT_FALSE(ticker.active);
    frame(2, at(body::pluto));
    EXPECT_TRUE(ticker.active);
    EXPECT_TRUE(ticker.newBody);
    EXPECT_TRUE(ticker.nearBody);
    EXPECT_EQ(ticker.currentBody, body::pluto);
    frame(3, at(body::pluto));
    EXPECT_FALSE(ticker.newBody);
    EXPECT_TRUE(ticker.started);
    EXPECT_EQ(ticker.startTime, 3.0f);
}

TEST_F(InfoTickerTest, NearMeansWithinEightRadii) {
    const gfx::Vector3 neptune = at(body::neptune);  // radius 3.88: near inside 31.04
    frame(1, {neptune.x + 31.0f, 0, neptune.z});
    EXPECT_TRUE(ticker.nearBody);
    ticker.resetInfoTicker(true);
    frame(2, {neptune.x + 31.1f, 0, neptune.z});
    EXPECT_FALSE(ticker.nearBody);
}

// Count 0 equals the idle typed count, so no line is rewritten; at count 1 the unreached lines
// become empty.
TEST_F(InfoTickerTest, CountZeroKeepsTheBlankLines) {
    startPlutoRun();
    frameAtCount(0, at(body::pluto));
    expectLines({" ", " ", " ", " ", " "});
    EXPECT_EQ(ticker.intensity, 0);
}

TEST_F(InfoTickerTest, TypesTheLinesWithACursor) {
    const std::string l1 = plutoLine(0), l2 = plutoLine(1), l3 = plutoLine(2),
                      l4 = plutoLine(3), l5 = plutoLine(4);
    struct Step {
        std::int32_t count;
        std::string lines[InfoTicker::lineCount];
    };
    const Step steps[] = {
        {1, {"N_", "", "", "", ""}},
        {plutoC1 - 1, {"Name: Plut_", "", "", "", ""}},
        {plutoC1, {l1 + "_", "", "", "", ""}},
        {plutoC1 + 1, {l1, "O_", "", "", ""}},
        {plutoC2, {l1, l2 + "_", "", "", ""}},
        {plutoC2 + 1, {l1, l2, "M_", "", ""}},
        {plutoC5 - 1, {l1, l2, l3, l4, l5.substr(0, l5.size() - 1) + "_"}},
        {plutoC5, {l1, l2, l3, l4, l5 + "_"}},
        {plutoC5 + 1, {l1, l2, l3, l4, l5}},
        {plutoC5 + 500, {l1, l2, l3, l4, l5}},
    };
    startPlutoRun();
    for (const Step& step : steps) {
        frameAtCount(step.count, at(body::pluto));
        SCOPED_TRACE(step.count);
        EXPECT_EQ(ticker.typedCount, step.count);
        expectLines(step.lines);
        EXPECT_EQ(ticker.intensity, 200);
        EXPECT_TRUE(ticker.active);
    }
}

TEST_F(InfoTickerTest, OnlyTheFirstLineSetsTheIntensity) {
    startPlutoRun();
    frameAtCount(plutoC1 + 1, at(body::pluto));  // a long frame skips line 1
    EXPECT_EQ(ticker.intensity, 0);
    frameAtCount(plutoC1 + 2, at(body::pluto));
    EXPECT_EQ(ticker.intensity, 0);
}

TEST_F(InfoTickerTest, FramesWithinOneCountChangeNothing) {
    startPlutoRun();
    frameAtCount(5, at(body::pluto));
    // A marker that any rewrite of the line would replace with N. The next frame comes at 5.9,
    // still count 5, so the marker must survive.
    ticker.lines[0][0] = 'X';
    frame(runStart + 5.9f / 50.0f, at(body::pluto));
    EXPECT_EQ(ticker.lines[0][0], 'X');
    frameAtCount(6, at(body::pluto));
    EXPECT_STREQ(ticker.lines[0], "Name: _");
}

TEST_F(InfoTickerTest, LeavingFadesOverTwoHundredCountsToIdle) {
    typePlutoFully();
    frameAtCount(151, away);  // near was still set by the frame before
    EXPECT_FALSE(ticker.fading);
    EXPECT_EQ(ticker.intensity, 200);
    frameAtCount(152, away);  // takes the fade reference
    EXPECT_TRUE(ticker.fading);
    EXPECT_EQ(ticker.fadeReference, 152);
    EXPECT_EQ(ticker.intensity, 200);
    // While fading, intensity is the reference minus the count plus 200: 152 - 153 + 200 = 199,
    // reaching 0 at count 352, where the run ends.
    frameAtCount(153, away);
    EXPECT_EQ(ticker.intensity, 199);
    frameAtCount(351, away);
    EXPECT_EQ(ticker.intensity, 1);
    EXPECT_TRUE(ticker.active);
    frameAtCount(352, away);
    EXPECT_EQ(ticker.intensity, 0);
    expectIdle();
}

TEST_F(InfoTickerTest, ComingBackWhileFadingStopsTheFade) {
    typePlutoFully();
    frameAtCount(151, away);
    frameAtCount(152, away);
    frameAtCount(202, away);
    EXPECT_EQ(ticker.intensity, 150);
    frameAtCount(212, at(body::pluto));  // still faded: near comes from the frame before
    EXPECT_EQ(ticker.intensity, 140);
    // Pluto is still the current body, so returning to it does not begin a new run.
    EXPECT_FALSE(ticker.newBody);
    frameAtCount(300, at(body::pluto));
    EXPECT_EQ(ticker.intensity, 140);
    EXPECT_TRUE(ticker.fading);
    EXPECT_TRUE(ticker.active);
    frameAtCount(301, away);
    EXPECT_EQ(ticker.intensity, 140);
    // The level is worked out from the count, not lowered step by step, so it drops from 140 to 50
    // in one frame.
    frameAtCount(302, away);  // the fade goes on from the reference it took first
    EXPECT_EQ(ticker.intensity, 152 - 302 + 200);
}

TEST_F(InfoTickerTest, NewBodyWhileActiveResetsTheRun) {
    typePlutoFully();
    frameAtCount(151, away);
    frameAtCount(160, at(body::neptune));
    EXPECT_TRUE(ticker.newBody);
    EXPECT_EQ(ticker.currentBody, body::neptune);
    frameAtCount(161, at(body::neptune));  // fills from Neptune, then resets
    expectIdle();
    EXPECT_FALSE(ticker.newBody);
    // Neptune is already the current body, so staying near it raises no new run after the reset.
    frameAtCount(200, at(body::neptune));
    expectIdle();
}

TEST_F(InfoTickerTest, NewBodyClearedBeforeACountChangeShowsItsLines) {
    typePlutoFully();
    frameAtCount(151, away);
    frameAtCount(160, at(body::neptune));
    // The new-body flag lasts one frame, and the reset needs it together with a changed count.
    // Here it clears while the count is still 160, so the run survives and goes on with Neptune's
    // lines at the old count, past their end.
    frame(runStart + 160.7f / 50.0f, at(body::neptune));  // same count
    EXPECT_FALSE(ticker.newBody);
    frameAtCount(161, at(body::neptune));
    EXPECT_TRUE(ticker.active);
    EXPECT_STREQ(ticker.lines[3], "Equatorial radius: 24746 km");
    EXPECT_STREQ(ticker.lines[4], "Discovered by: Johann Gotfried Galle");
}

TEST_F(InfoTickerTest, TheSunNeverStartsARun) {
    frame(1, at(body::sun));
    frame(2, at(body::sun));
    EXPECT_TRUE(ticker.nearBody);
    EXPECT_FALSE(ticker.newBody);
    EXPECT_FALSE(ticker.active);
    EXPECT_EQ(ticker.currentBody, body::sun);
}

TEST_F(InfoTickerTest, NearingTheSunShowsItsEmptyLines) {
    typePlutoFully();
    frameAtCount(151, at(body::sun));
    EXPECT_EQ(ticker.currentBody, body::sun);
    EXPECT_TRUE(ticker.active);
    // Had the Sun counted as a new body, this count change would have reset the lines to single
    // spaces; empty strings show that they were typed from the Sun's own.
    frameAtCount(152, at(body::sun));  // near the Sun: no fade, the lines are the Sun's
    EXPECT_FALSE(ticker.fading);
    expectLines({"", "", "", "", ""});
}

TEST_F(InfoTickerTest, PlanetInfoOffRunsNothing) {
    ticker.resetInfoTicker(false);
    frame(1, at(body::pluto));
    frame(5, at(body::pluto));
    EXPECT_FALSE(ticker.active);
    EXPECT_FALSE(ticker.nearBody);
    EXPECT_EQ(ticker.currentBody, 0);
    expectLines({" ", " ", " ", " ", " "});
}

TEST_F(InfoTickerTest, AnEndlessStaySaturatesTheCount) {
    startPlutoRun();
    // Fifty times this time still fits a float but is far beyond 32 bits, where a plain conversion
    // to an integer would be undefined, so the count must be clamped first.
    frame(1e30f, at(body::pluto));
    EXPECT_EQ(ticker.typedCount, std::numeric_limits<std::int32_t>::max());
    EXPECT_STREQ(ticker.lines[4], "Discovered by: Clyde W. Tombaugh");
}

TEST_F(InfoTickerTest, ResetKeepsTheTypedStateAndLines) {
    startPlutoRun();
    frameAtCount(20, at(body::pluto));
    ticker.resetInfoTicker(true);
    EXPECT_FALSE(ticker.active);
    EXPECT_EQ(ticker.currentBody, 0);
    EXPECT_EQ(ticker.fadeReference, 9999);
    EXPECT_TRUE(ticker.started);
    EXPECT_EQ(ticker.typedCount, 20);
    EXPECT_EQ(ticker.startTime, runStart);
    EXPECT_STREQ(ticker.lines[1], "Orbital p_");
}

}  // namespace
