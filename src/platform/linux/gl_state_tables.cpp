/*
 * Translates Direct3D state numbers into OpenGL constants through constant tables, one for each
 * kind of state. The public functions pass their table to one shared search, which reports whether
 * a row matched. Only the minifying filter takes more than one step, because OpenGL folds the
 * filter within a level and the choice of level into a single constant. Nothing here calls OpenGL
 * or keeps changing state, so the functions can be called in any order.
 */
#include "platform/linux/gl_state_tables.h"

#include <GL/glext.h>

#include <cstddef>

#include "gfx/types.h"

namespace glTables {
namespace {

template <typename Value>
struct Row {
    std::uint32_t d3d;
    Value gl;
};

// Scans from the top and copies out the first match; on a miss the output keeps its old value. The
// row count is deduced from the array, so a new row needs no other change here.
template <typename Value, std::size_t count>
bool look(const Row<Value> (&rows)[count], std::uint32_t d3d, Value& gl) {
    for (const Row<Value>& row : rows) {
        if (row.d3d != d3d) continue;
        gl = row.gl;
        return true;
    }
    return false;
}

// D3DBLEND_ZERO 1 ... D3DBLEND_SRCALPHASAT 11.
constexpr Row<GLenum> blendFactors[] = {
    {1, GL_ZERO},
    {2, GL_ONE},
    {3, GL_SRC_COLOR},
    {4, GL_ONE_MINUS_SRC_COLOR},
    {gfx::Blend::srcAlpha, GL_SRC_ALPHA},
    {gfx::Blend::invSrcAlpha, GL_ONE_MINUS_SRC_ALPHA},
    {gfx::Blend::destAlpha, GL_DST_ALPHA},
    {8, GL_ONE_MINUS_DST_ALPHA},
    {9, GL_DST_COLOR},
    {10, GL_ONE_MINUS_DST_COLOR},
    {11, GL_SRC_ALPHA_SATURATE},
};

// D3DCMP_NEVER 1 ... D3DCMP_ALWAYS 8.
constexpr Row<GLenum> compareFunctions[] = {
    {1, GL_NEVER},   {2, GL_LESS},     {3, GL_EQUAL},
    {4, GL_LEQUAL},  {5, GL_GREATER},  {6, GL_NOTEQUAL},
    {gfx::Compare::greaterEqual, GL_GEQUAL},
    {8, GL_ALWAYS},
};

// Anisotropic filtering with the default maximum of one is linear filtering.
constexpr Row<GLint> textureFilters[] = {
    {gfx::TextureFilter::point, GL_NEAREST},
    {gfx::TextureFilter::linear, GL_LINEAR},
    {gfx::TextureFilter::anisotropic, GL_LINEAR},
};

// A filter within a level, read from the nearest level or from the two nearest.
struct Mipmapped {
    // The first serves a point mip filter, the second a linear one.
    GLint nearestLevel, twoLevels;
};
// Keyed by the OpenGL filter that textureFilters yields, not by a Direct3D value. Anisotropic has
// already become GL_LINEAR by then, so two rows cover all three filters.
constexpr Row<Mipmapped> mipmappedFilters[] = {
    {GL_NEAREST, {GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR}},
    {GL_LINEAR, {GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR}},
};

// D3DTADDRESS_WRAP, MIRROR, CLAMP, BORDER.
constexpr Row<GLint> textureAddresses[] = {
    {gfx::TextureAddress::wrap, GL_REPEAT},
    {2, GL_MIRRORED_REPEAT},
    {gfx::TextureAddress::clamp, GL_CLAMP_TO_EDGE},
    {4, GL_CLAMP_TO_BORDER},
};

constexpr Row<GLenum> fillModes[] = {{1, GL_POINT}, {2, GL_LINE}, {gfx::FillMode::solid, GL_FILL}};

constexpr Row<GLenum> shadeModes[] = {{1, GL_FLAT}, {2, GL_SMOOTH}};

// With culling off the winding is still filled in, so the result is fully defined in each row.
constexpr Row<Culling> cullings[] = {
    {gfx::Cull::none, {false, GL_CW}},
    {gfx::Cull::clockwise, {true, GL_CCW}},
    {gfx::Cull::counterClockwise, {true, GL_CW}},
};

// No row sets both flags: modulate needs two sources, while the select operations need one and
// differ only in which argument feeds it.
constexpr Row<Combine> combines[] = {
    {gfx::TextureOp::selectArg1, {GL_REPLACE, false, false}},
    {3 /* D3DTOP_SELECTARG2 */, {GL_REPLACE, false, true}},
    {gfx::TextureOp::modulate, {GL_MODULATE, true, false}},
};

constexpr Row<GLint> combineSources[] = {
    {gfx::TextureArg::diffuse, GL_PRIMARY_COLOR},
    {gfx::TextureArg::current, GL_PREVIOUS},
    {gfx::TextureArg::texture, GL_TEXTURE},
};

// GL_BGRA with a _REV type puts blue in the lowest bits and alpha in the highest, matching the A,
// R, G, B order of the packed value. The 32-bit texel 0x80FF0000 is thus red at about half alpha,
// and no swizzling is needed before upload.
constexpr Row<TextureFormat> textureFormats[] = {
    {gfx::Format::a8r8g8b8, {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV}},
    {gfx::Format::x8r8g8b8, {GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV}},
    {gfx::Format::a4r4g4b4, {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV}},
};

}  // namespace

bool blendFactor(std::uint32_t blend, GLenum& factor) { return look(blendFactors, blend, factor); }

bool compareFunction(std::uint32_t compare, GLenum& function) {
    return look(compareFunctions, compare, function);
}

bool textureFilter(std::uint32_t filter, GLint& glFilter) {
    return look(textureFilters, filter, glFilter);
}

// Finds the filter within a level first, then widens it by the mip filter. Anisotropic with a
// linear mip filter goes to GL_LINEAR, then to GL_LINEAR_MIPMAP_LINEAR. The intermediate value
// stays in a local, so a failure at any step leaves the caller's glFilter unchanged.
bool minifyingFilter(std::uint32_t filter, std::uint32_t mipFilter, GLint& glFilter) {
    GLint within = 0;
    Mipmapped levels{};
    if (!look(textureFilters, filter, within)) return false;
    // Without mipmapping the plain filter is already the answer, and OpenGL then samples the base
    // level only.
    if (mipFilter == gfx::TextureFilter::none) {
        glFilter = within;
        return true;
    }
    if (!look(mipmappedFilters, static_cast<std::uint32_t>(within), levels)) return false;
    // Anisotropic is valid within a level but not between levels, so as a mip filter it ends in
    // the false branch.
    if (mipFilter == gfx::TextureFilter::point) glFilter = levels.nearestLevel;
    else if (mipFilter == gfx::TextureFilter::linear) glFilter = levels.twoLevels;
    else return false;
    return true;
}

bool textureAddress(std::uint32_t address, GLint& wrap) {
    return look(textureAddresses, address, wrap);
}

bool fillMode(std::uint32_t mode, GLenum& glMode) { return look(fillModes, mode, glMode); }

bool shadeMode(std::uint32_t mode, GLenum& glMode) { return look(shadeModes, mode, glMode); }

bool culling(std::uint32_t cull, Culling& result) { return look(cullings, cull, result); }

bool combine(std::uint32_t operation, Combine& result) {
    return look(combines, operation, result);
}

bool combineSource(std::uint32_t argument, GLint& source) {
    return look(combineSources, argument, source);
}

// False also decides texture creation: GlTexture::make returns null for a format without a row
// here.
bool textureFormat(std::uint32_t d3dFormat, TextureFormat& result) {
    return look(textureFormats, d3dFormat, result);
}

}  // namespace glTables
