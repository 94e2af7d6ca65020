/*
 * Checks the table of bodies, materials and flare elements that buildCatalogue fills in. Each test
 * gets its own catalogue from built() and compares it with literals, floats by exact equality, so
 * a constant that rounds differently fails. The body constants index the planets array. The sun is
 * the special case, with empty information lines and a glow that is emissive only. The last test
 * builds twice over one object to show what a rebuild sets and what it leaves alone.
 */
#include "scene/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Gives each test a catalogue of its own, so a change made in one test cannot reach another.
Catalogue built() {
    Catalogue catalogue;
    buildCatalogue(catalogue);
    return catalogue;
}

// Exact equality is meant: the colours are constants to be stored unchanged, not results of a
// calculation with rounding error.
void expectColour(const gfx::ColorValue& c, float r, float g, float b, float a) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

TEST(Catalogue, OnlyUranusIsTiltedByARightAngle) {
    const Catalogue catalogue = built();
    for (int i = 0; i < body::count; ++i) {
        const float expected = i == body::uranus ? 1.5707964f : 0.7853982f;
        EXPECT_EQ(catalogue.planets[i].tilt, expected) << catalogue.planets[i].name;
    }
    // Ties the two literals to their angles: they are the floats nearest to a quarter and a half
    // of pi, 45 and 90 degrees.
    const double pi = 3.14159265358979323846;
    EXPECT_EQ(0.7853982f, static_cast<float>(pi / 4));
    EXPECT_EQ(1.5707964f, static_cast<float>(pi / 2));
}

// Plain literals 0.7526f and 1.3585f would be the nearest floats, but the catalogue holds the next
// float toward zero. Tidying the constants to those decimals would move them by one step and fail
// here. The table in the next test writes the same values as 0.75259995f and 1.3584999f.
TEST(Catalogue, MarsAndVenusGlowSizesAreOneUlpBelowTheNearestFloat) {
    const Catalogue catalogue = built();
    EXPECT_EQ(catalogue.planets[body::mars].glowSize, std::nextafter(0.7526f, 0.0f));
    EXPECT_EQ(catalogue.planets[body::venus].glowSize, std::nextafter(1.3585f, 0.0f));
}

TEST(Catalogue, BodiesSitWhereTheFlightExpectsThem) {
    struct Expected {
        int index;
        const char* name;
        gfx::Vector3 position;
        float radius;
        float glowSize;
    };
    // The glow size does not follow from the radius by one common factor. It is 1.32 times the
    // radius for Saturn, 1.43 for Earth and 1.45 for Pluto, but 20 times for the sun, so a changed
    // radius needs its glow size set as well.
    const Expected table[] = {
        {body::sun, "Sun", {160, 0, 1140}, 10, 200},
        {body::pluto, "Pluto", {400, 0, 50}, 0.18f, 0.261f},
        {body::neptune, "Neptune", {580, 0, 150}, 3.88f, 5.4708f},
        {body::uranus, "Uranus", {500, 0, 300}, 4.01f, 5.6942f},
        {body::saturn, "Saturn", {400, 0, 470}, 9.45f, 12.474f},
        {body::jupiter, "Jupiter", {220, 0, 600}, 11.21f, 15.694f},
        {body::mars, "Mars", {150, 0, 700}, 0.53f, 0.75259995f},
        {body::earth, "Earth", {160, 0, 850}, 1, 1.43f},
        {body::venus, "Venus", {160, 0, 900}, 0.95f, 1.3584999f},
        {body::mercury, "Mercury", {170, 0, 950}, 0.38f, 0.532f},
    };
    const Catalogue catalogue = built();
    // Looked up by index rather than by table row, so the rows here may stand in any order.
    for (const Expected& e : table) {
        const PlanetRecord& p = catalogue.planets[e.index];
        EXPECT_STREQ(p.name, e.name);
        EXPECT_EQ(p.position.x, e.position.x) << e.name;
        EXPECT_EQ(p.position.y, 0.0f) << e.name;
        EXPECT_EQ(p.position.z, e.position.z) << e.name;
        EXPECT_EQ(p.radius, e.radius) << e.name;
        EXPECT_EQ(p.glowSize, e.glowSize) << e.name;
        EXPECT_EQ(p.glowShown, 1) << e.name;
        EXPECT_EQ(p.detailLevel, 3) << e.name;
    }
}

TEST(Catalogue, InformationLinesAreQuotedExactly) {
    const Catalogue catalogue = built();
    // Compared character for character, so wording such as "1 years" and "mil. km" is part of what
    // is fixed here.
    EXPECT_STREQ(catalogue.planets[body::neptune].infoLines[4],
                 "Discovered by: Johann Gotfried Galle");
    EXPECT_STREQ(catalogue.planets[body::mars].infoLines[1], "Orbital period: 1 years 321.7 days");
    EXPECT_STREQ(catalogue.planets[body::pluto].infoLines[2],
                 "Mean distance from the Sun: 5913 mil. km");
    EXPECT_STREQ(catalogue.planets[body::earth].infoLines[1], "Orbital period: 365.3 days");
    EXPECT_STREQ(catalogue.planets[body::mercury].infoLines[4], "Rotational period: 58.6462 days");
    // The sun's lines are empty strings, not null pointers: EXPECT_STREQ tells the two apart, and
    // the strlen calls in the next test need real strings.
    for (const char* line : catalogue.planets[body::sun].infoLines) EXPECT_STREQ(line, "");
    // Starts at 1 because the sun, at index 0, has no name line.
    for (int i = 1; i < body::count; ++i) {
        const std::string expected = std::string("Name: ") + catalogue.planets[i].name;
        EXPECT_EQ(catalogue.planets[i].infoLines[0], expected);
    }
}

TEST(Catalogue, LongestLineHas41CharactersAndPlutoTypes143) {
    const Catalogue catalogue = built();
    std::size_t longest = 0;
    for (const PlanetRecord& p : catalogue.planets) {
        for (const char* line : p.infoLines) longest = std::max(longest, std::strlen(line));
    }
    // Counted without the terminating zero, so a buffer for the longest line needs 42 characters.
    EXPECT_EQ(longest, 41u);
    std::size_t plutoCharacters = 0;
    for (const char* line : catalogue.planets[body::pluto].infoLines) {
        // Sums all of Pluto's information lines; line breaks are not part of the stored text and
        // do not count.
        plutoCharacters += std::strlen(line);
    }
    EXPECT_EQ(plutoCharacters, 143u);
}

// The body colour goes into diffuse and ambient. Specular and emissive are zero in all four
// components, alpha included, and the power is zero.
TEST(Catalogue, BodyMaterialsArePlainMaterialsOfTheBodyColour) {
    const Catalogue catalogue = built();
    const gfx::Material& saturn = catalogue.planets[body::saturn].bodyMaterial;
    expectColour(saturn.diffuse, 1, 0.6f, 0.1f, 1);
    expectColour(saturn.ambient, 1, 0.6f, 0.1f, 1);
    expectColour(saturn.specular, 0, 0, 0, 0);
    expectColour(saturn.emissive, 0, 0, 0, 0);
    EXPECT_EQ(saturn.power, 0.0f);
    expectColour(catalogue.planets[body::sun].bodyMaterial.diffuse, 1, 1, 0, 1);
}

// Pluto stands for the usual case, where the glow colour fills all four parts of the glow
// material. The sun's glow colour is white, yet only its emissive part carries it and the other
// three are zero, so code that copied the glow colour into every part would break the sun.
TEST(Catalogue, GlowMaterialsFollowTheGlowColourExceptTheSuns) {
    const Catalogue catalogue = built();
    const PlanetRecord& pluto = catalogue.planets[body::pluto];
    expectColour(pluto.glowColour, 0.461f, 0.202f, 0.006f, 1);
    for (const gfx::ColorValue* c : {&pluto.glowMaterial.diffuse, &pluto.glowMaterial.ambient,
                                     &pluto.glowMaterial.specular, &pluto.glowMaterial.emissive}) {
        expectColour(*c, 0.461f, 0.202f, 0.006f, 1);
    }
    const PlanetRecord& sun = catalogue.planets[body::sun];
    expectColour(sun.glowColour, 1, 1, 1, 1);
    expectColour(sun.glowMaterial.diffuse, 0, 0, 0, 0);
    expectColour(sun.glowMaterial.ambient, 0, 0, 0, 0);
    expectColour(sun.glowMaterial.specular, 0, 0, 0, 0);
    expectColour(sun.glowMaterial.emissive, 1, 1, 1, 1);
    EXPECT_EQ(sun.glowMaterial.power, 0.0f);
}

TEST(Catalogue, LabelMaterialIsPlain) {
    const Catalogue catalogue = built();
    expectColour(catalogue.labelMaterial.diffuse, 0.5f, 0.5f, 0.4f, 1);
    expectColour(catalogue.labelMaterial.ambient, 0.5f, 0.5f, 0.4f, 1);
    expectColour(catalogue.labelMaterial.specular, 0, 0, 0, 0);
    expectColour(catalogue.labelMaterial.emissive, 0, 0, 0, 0);
}

// Elements are compared by index, so their order is fixed too. It is not sorted by line position:
// 1.13 stands between 0.8 and 0.64. Only the first element has texture kind 1.
TEST(Catalogue, FlareElementsInDrawingOrder) {
    struct Expected {
        std::int32_t textureKind;
        float linePosition, sizeFactor, r, g, b;
    };
    const Expected table[flareElementCount] = {
        {1, 1.0f, 1.2f, 1, 1, 0.8f},
        {0, 0.8f, 0.2f, 1, 1, 1},
        {0, 1.13f, 0.06f, 0.7f, 0.7f, 0.7f},
        {0, 0.64f, 0.11f, 1, 0.05f, 0},
        {0, 0.46f, 0.03f, 1, 0, 0},
    };
    const Catalogue catalogue = built();
    EXPECT_TRUE(catalogue.flareVisible);
    for (int i = 0; i < flareElementCount; ++i) {
        const FlareElement& f = catalogue.flare[i];
        EXPECT_EQ(f.textureKind, table[i].textureKind) << i;
        EXPECT_EQ(f.linePosition, table[i].linePosition) << i;
        EXPECT_EQ(f.sizeFactor, table[i].sizeFactor) << i;
        EXPECT_EQ(f.colour.r, table[i].r) << i;
        EXPECT_EQ(f.colour.g, table[i].g) << i;
        EXPECT_EQ(f.colour.b, table[i].b) << i;
    }
}

// A rebuild is not a full reset. It turns flareVisible back on but leaves placedPosition and
// placedSize as they were, so code that needs those cleared has to start from a new Catalogue.
TEST(Catalogue, RebuildingRestoresTheFlagAndKeepsPlacedFields) {
    Catalogue catalogue = built();
    catalogue.flareVisible = false;
    catalogue.flare[2].placedPosition = {1, 2, 3};
    catalogue.flare[2].placedSize = 4;
    buildCatalogue(catalogue);
    EXPECT_TRUE(catalogue.flareVisible);
    EXPECT_EQ(catalogue.flare[2].placedPosition.z, 3.0f);
    EXPECT_EQ(catalogue.flare[2].placedSize, 4.0f);
}

}  // namespace
