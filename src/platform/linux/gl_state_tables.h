#pragma once
#include <GL/gl.h>

#include <cstdint>

// Direct3D 8 state values and their OpenGL 2.1 fixed-function counterparts,
// one static table per family. A value outside a table has no counterpart:
// the lookups then answer false and the device reports an invalid call.
namespace glTables {

// D3DBLEND_* to glBlendFunc factors.
bool blendFactor(std::uint32_t blend, GLenum& factor);
// D3DCMP_* to glDepthFunc / glAlphaFunc.
bool compareFunction(std::uint32_t compare, GLenum& function);
// D3DTEXF_* of the magnifying filter.
bool textureFilter(std::uint32_t filter, GLint& glFilter);
// The minifying filter with the mip filter: NONE reads the first level alone,
// POINT the nearest level, LINEAR blends the two nearest.
bool minifyingFilter(std::uint32_t filter, std::uint32_t mipFilter, GLint& glFilter);
// D3DTADDRESS_* to a texture's wrap mode.
bool textureAddress(std::uint32_t address, GLint& wrap);
// D3DFILL_* to glPolygonMode.
bool fillMode(std::uint32_t mode, GLenum& glMode);
// D3DSHADE_* to glShadeModel.
bool shadeMode(std::uint32_t mode, GLenum& glMode);

// D3DCULL_*: whether to cull, and which winding OpenGL calls front. Direct3D
// judges winding as seen on the screen, as OpenGL does in window coordinates,
// so CULL_CCW (drop counter-clockwise triangles) is front = clockwise.
struct Culling {
    bool enabled;
    GLenum frontFace;
};
bool culling(std::uint32_t cull, Culling& result);

// A texture stage's colour or alpha operation as a GL_COMBINE set-up:
// D3DTOP_SELECTARG1/2 replace with one argument, MODULATE multiplies both.
struct Combine {
    GLint function;     // GL_REPLACE or GL_MODULATE
    bool usesSecond;    // source 1 is the second argument
    bool selectsSecond; // source 0 is the second argument (SELECTARG2)
};
bool combine(std::uint32_t operation, Combine& result);
// D3DTA_DIFFUSE, D3DTA_CURRENT, D3DTA_TEXTURE to GL_PRIMARY_COLOR, GL_PREVIOUS, GL_TEXTURE.
bool combineSource(std::uint32_t argument, GLint& source);

// Texture formats: D3DFMT_A8R8G8B8, X8R8G8B8 and A4R4G4B4 as upload formats
// whose packed pixels are the locked bytes unchanged. X8R8G8B8 loses its
// unused byte in an RGB texture, so its alpha samples as one.
struct TextureFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};
bool textureFormat(std::uint32_t d3dFormat, TextureFormat& result);

}  // namespace glTables
