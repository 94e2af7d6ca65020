/*
 * Fills a Catalogue from two constant tables: the bodies with their places, sizes, colours and
 * texts, and the elements of the lens flare. buildCatalogue copies each row into the record of the
 * same index and derives the materials from the row's colours. labelCentre later works from such a
 * finished record, so the catalogue must be built before labels are placed.
 */
#include "scene/catalogue.h"

#include "core/bounded_text.h"

namespace {

// Angles are in radians, 45 degrees here and 90 below; the names count parts of a half circle, not
// of a full one.
constexpr float quarterTurn = 0.7853982f;  // pi / 4
constexpr float halfTurn = 1.5707964f;     // pi / 2

// Rows are found by position, so their order must match the indices in body. A surplus row does
// not compile, but a missing one does, and leaves null text pointers for writePlanet to copy from.
struct BodyEntry {
    const char* name;
    gfx::Vector3 position;
    float tilt;
    // Planets are measured in Earth radii: Jupiter's 71492 km over Earth's 6378 km gives 11.21.
    // The Sun's 10 is outside that scale.
    float radius;
    ColourRgb bodyColour;
    ColourRgb glowColour;
    // Between 1.32 and 1.45 times the radius for the planets, but 20 times for the Sun, which is
    // why labelCentre treats the Sun apart.
    float glowSize;
    const char* infoLines[PlanetRecord::infoLineCount];
};

// Mars' and Venus' glow sizes are one unit in the last place below the floats
// nearest to 0.7526 and 1.3585.
const BodyEntry bodyTable[body::count] = {
    {"Sun", {160, 0, 1140}, quarterTurn, 10, {1, 1, 0}, {1, 1, 1}, 200, {"", "", "", "", ""}},
    {"Pluto", {400, 0, 50}, quarterTurn, 0.18f, {0.3f, 0.3f, 0.4f}, {0.461f, 0.202f, 0.006f},
     0.261f,
     {"Name: Pluto", "Orbital period: 248 years 157 days",
      "Mean distance from the Sun: 5913 mil. km", "Equatorial radius: 1137 km",
      "Discovered by: Clyde W. Tombaugh"}},
    {"Neptune", {580, 0, 150}, quarterTurn, 3.88f, {0.1f, 0.1f, 1}, {0.2f, 0.2f, 0.6f}, 5.4708f,
     {"Name: Neptune", "Orbital period: 164 years 281.6 days",
      "Mean distance from the Sun: 4504 mil. km", "Equatorial radius: 24746 km",
      "Discovered by: Johann Gotfried Galle"}},
    {"Uranus", {500, 0, 300}, halfTurn, 4.01f, {0, 0, 1}, {0.2f, 0.2f, 0.5f}, 5.6942f,
     {"Name: Uranus", "Orbital period: 84 years 8.1 days",
      "Mean distance from the Sun: 2871 mil. km", "Equatorial radius: 25559 km",
      "Discovered by: William Herschel"}},
    {"Saturn", {400, 0, 470}, quarterTurn, 9.45f, {1, 0.6f, 0.1f}, {0.5f, 0.5f, 0.1f}, 12.474f,
     {"Name: Saturn", "Orbital period: 29 years 167.2 days",
      "Mean distance from the Sun: 1429 mil. km", "Equatorial radius: 60268 km",
      "Rotational period: 10.233 hours"}},
    {"Jupiter", {220, 0, 600}, quarterTurn, 11.21f, {1, 0.6f, 0.3f}, {0.6f, 0.5f, 0.1f}, 15.694f,
     {"Name: Jupiter", "Orbital period: 11 years 314.9 days",
      "Mean distance from the Sun: 778 mil. km", "Equatorial radius: 71492 km",
      "Rotational period: 9.92 hours"}},
    {"Mars", {150, 0, 700}, quarterTurn, 0.53f, {1, 0.7f, 0.2f}, {0.6f, 0.1f, 0}, 0.75259995f,
     {"Name: Mars", "Orbital period: 1 years 321.7 days",
      "Mean distance from the Sun: 228 mil. km", "Equatorial radius: 3397 km",
      "Rotational period: 24.6229 hours"}},
    {"Earth", {160, 0, 850}, quarterTurn, 1, {0.4f, 0.4f, 1}, {0.1f, 0.1f, 0.8f}, 1.43f,
     {"Name: Earth", "Orbital period: 365.3 days", "Mean distance from the Sun: 149.6 mil. km",
      "Equatorial radius: 6378 km", "Rotational period: 23.9345 hours"}},
    {"Venus", {160, 0, 900}, quarterTurn, 0.95f, {0.9f, 0.7f, 0.1f}, {0.5f, 0.4f, 0}, 1.3584999f,
     {"Name: Venus", "Orbital period: 224.7 days", "Mean distance from the Sun: 108.2 mil. km",
      "Equatorial radius: 6051 km", "Rotational period: 243 days"}},
    {"Mercury", {170, 0, 950}, quarterTurn, 0.38f, {0.7f, 0.7f, 0.7f}, {0.3f, 0.3f, 0.3f}, 0.532f,
     {"Name: Mercury", "Orbital period: 88 days", "Mean distance from the Sun: 58 mil. km",
      "Equatorial radius: 2439 km", "Rotational period: 58.6462 days"}},
};

struct FlareEntry {
    std::int32_t textureKind;
    float linePosition;
    float sizeFactor;
    ColourRgb colour;
};

// The row's index becomes the element's index in the catalogue. The first row alone uses texture
// kind 1, and its size factor of 1.2 is six times the next largest.
const FlareEntry flareTable[flareElementCount] = {
    {1, 1.0f, 1.2f, {1, 1, 0.8f}},
    {0, 0.8f, 0.2f, {1, 1, 1}},
    {0, 1.13f, 0.06f, {0.7f, 0.7f, 0.7f}},
    {0, 0.64f, 0.11f, {1, 0.05f, 0}},
    {0, 0.46f, 0.03f, {1, 0, 0}},
};

constexpr std::int32_t sharedSphereDetail = 3;  // the 32 x 32 sphere

gfx::ColorValue opaque(const ColourRgb& colour) { return {colour.r, colour.g, colour.b, 1}; }

// Diffuse and ambient share the colour, so the body keeps its hue under either kind of light; the
// other fields stay at the material's defaults.
gfx::Material plainMaterial(const gfx::ColorValue& colour) {
    gfx::Material material;
    material.diffuse = colour;
    material.ambient = colour;
    return material;
}

// The emissive part shows the glow's colour even on sides no light reaches.
gfx::Material planetGlowMaterial(const gfx::ColorValue& glow) {
    gfx::Material material;
    material.diffuse = material.ambient = material.specular = material.emissive = glow;
    return material;
}

// The Sun's glow is lit by nothing but its own emission.
gfx::Material sunGlowMaterial() {
    gfx::Material material;
    material.emissive = {1, 1, 1, 1};
    return material;
}

void writeFlare(std::array<FlareElement, flareElementCount>& flare) {
    for (int i = 0; i < flareElementCount; ++i) {
        flare[i].textureKind = flareTable[i].textureKind;
        flare[i].linePosition = flareTable[i].linePosition;
        flare[i].sizeFactor = flareTable[i].sizeFactor;
        flare[i].colour = flareTable[i].colour;
    }
}

// Overwrites one record from the table row of the same index, which must lie in 0 to body::count -
// 1; nothing here checks it.
void writePlanet(int index, PlanetRecord& record) {
    const BodyEntry& entry = bodyTable[index];
    record.position = entry.position;
    record.tilt = entry.tilt;
    record.radius = entry.radius;
    record.bodyMaterial = plainMaterial(opaque(entry.bodyColour));
    record.glowShown = 1;
    // Must be set before the glow material below, which is made from the record's copy of this
    // colour.
    record.glowColour = opaque(entry.glowColour);
    record.glowSize = entry.glowSize;
    record.glowMaterial =
        index == body::sun ? sunGlowMaterial() : planetGlowMaterial(record.glowColour);
    // Every body gets the same detail level, whatever its radius.
    record.detailLevel = sharedSphereDetail;
    bounded::copyText(record.name, entry.name);
    for (int line = 0; line < PlanetRecord::infoLineCount; ++line) {
        bounded::copyText(record.infoLines[line], entry.infoLines[line]);
    }
}

}  // namespace

void buildCatalogue(Catalogue& catalogue) {
    writeFlare(catalogue.flare);
    catalogue.flareVisible = true;
    for (int i = 0; i < body::count; ++i) writePlanet(i, catalogue.planets[i]);
    catalogue.labelMaterial = plainMaterial({0.5f, 0.5f, 0.4f, 1.0f});
}

// Raises the label straight above the body by a share of its glow size. Earth's 1.43 / 0.8 lifts
// it by about 1.79, while the Sun's 200 / 3 gives about 66.7; with the planets' divisor it would
// be 250. The index must belong to the record, as it alone tells the Sun from a planet here.
gfx::Vector3 labelCentre(const PlanetRecord& record, int index) {
    const float lift = record.glowSize / (index == body::sun ? 3.0f : 0.8f);
    return {record.position.x, record.position.y + lift, record.position.z};
}
