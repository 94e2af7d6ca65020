#pragma once
#include <array>
#include <cstdint>

#include "gfx/types.h"

// The fixed description of the bodies, the Sun's lens flare and the label material.

// Record indices: the identity of a body everywhere in the scene.
namespace body {
constexpr int sun = 0, pluto = 1, neptune = 2, uranus = 3, saturn = 4, jupiter = 5;
constexpr int mars = 6, earth = 7, venus = 8, mercury = 9;
constexpr int count = 10;
}  // namespace body

struct PlanetRecord {
    static constexpr int nameCapacity = 24;
    static constexpr int infoLineCount = 5;
    static constexpr int infoLineCapacity = 50;

    gfx::Vector3 position;
    float tilt = 0;    // radians, about the z axis
    float radius = 0;  // scene units, the Earth's radius is 1
    gfx::Material bodyMaterial;
    std::int32_t glowShown = 0;
    gfx::ColorValue glowColour;
    float glowSize = 0;
    gfx::Material glowMaterial;
    std::int32_t detailLevel = 0;  // which shared sphere the planet pass draws
    char name[nameCapacity] = {};
    char infoLines[infoLineCount][infoLineCapacity] = {};
};

struct ColourRgb {
    float r = 0, g = 0, b = 0;
};

struct FlareElement {
    std::int32_t textureKind = 0;
    float linePosition = 0;  // 0 at the screen centre, 1 at the Sun
    float sizeFactor = 0;
    ColourRgb colour;
    // Written every frame while the flare is visible.
    gfx::Vector3 placedPosition;
    float placedSize = 0;
};

constexpr int flareElementCount = 5;

struct Catalogue {
    std::array<PlanetRecord, body::count> planets;
    std::array<FlareElement, flareElementCount> flare;
    bool flareVisible = false;
    gfx::Material labelMaterial;
};

// Writes every catalogue value; the flare's placed fields are left as they are.
void buildCatalogue(Catalogue& catalogue);

// The way light 0 travels: every body is lit from the opposite side.
constexpr gfx::Vector3 lightDirection{0.3f, 0.1f, -0.9f};

// Where a body's name label floats: a third of the Sun's glow above the Sun, 1.25
// glows above a planet. The label is 4 radii wide and 1 high.
gfx::Vector3 labelCentre(const PlanetRecord& record, int index);
