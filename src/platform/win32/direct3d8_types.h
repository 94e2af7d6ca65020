/*
 * Translates between gfx values and Direct3D 8 values, so the wrappers can call toD3D, fromD3D or
 * an enum cast without knowing how each type is converted. Overloads choose the conversion from
 * the argument's type. The compile-time checks guard the byte copies: a change to a gfx record
 * that breaks the match stops the build instead of sending scrambled data to Direct3D.
 */
#pragma once
#include <d3d8.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "gfx/types.h"

// Our value types and their Direct3D 8 counterparts. Where the layouts are
// identical (checked below) the bytes are copied; the rest is copied field by field.
namespace direct3d8 {

// The target type is named by the caller and the source deduced. Equal size and trivial copying
// make memcpy valid, but they do not prove that the fields line up; the offset checks below cover
// that.
template <typename To, typename From>
To copyBytes(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "layouts differ");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(static_cast<void*>(&to), &from, sizeof to);
    return to;
}

static_assert(sizeof(gfx::Matrix) == sizeof(D3DMATRIX));
static_assert(sizeof(gfx::Vector3) == sizeof(D3DVECTOR));
static_assert(sizeof(gfx::ColorValue) == sizeof(D3DCOLORVALUE));
static_assert(sizeof(gfx::Material) == sizeof(D3DMATERIAL8));
// Size alone would miss two fields trading places. Here four colours of 16 bytes put emissive at
// 48 and power at 64, in a record of 68 bytes. A new byte-copied type needs checks like these.
static_assert(offsetof(gfx::Material, emissive) == offsetof(D3DMATERIAL8, Emissive));
static_assert(offsetof(gfx::Material, power) == offsetof(D3DMATERIAL8, Power));
static_assert(sizeof(gfx::Light) == sizeof(D3DLIGHT8));
static_assert(offsetof(gfx::Light, position) == offsetof(D3DLIGHT8, Position));
static_assert(offsetof(gfx::Light, range) == offsetof(D3DLIGHT8, Range));
static_assert(offsetof(gfx::Light, phi) == offsetof(D3DLIGHT8, Phi));
static_assert(sizeof(gfx::DisplayMode) == sizeof(D3DDISPLAYMODE));
static_assert(offsetof(gfx::DisplayMode, format) == offsetof(D3DDISPLAYMODE, Format));
static_assert(sizeof(gfx::SurfaceDescription) == sizeof(D3DSURFACE_DESC));
static_assert(offsetof(gfx::SurfaceDescription, multiSampleType) ==
              offsetof(D3DSURFACE_DESC, MultiSampleType));
static_assert(offsetof(gfx::SurfaceDescription, height) == offsetof(D3DSURFACE_DESC, Height));
static_assert(sizeof(gfx::AdapterIdentifier) == sizeof(D3DADAPTER_IDENTIFIER8));
static_assert(offsetof(gfx::AdapterIdentifier, driverVersion) ==
              offsetof(D3DADAPTER_IDENTIFIER8, DriverVersion));
static_assert(offsetof(gfx::AdapterIdentifier, deviceIdentifier) ==
              offsetof(D3DADAPTER_IDENTIFIER8, DeviceIdentifier));
static_assert(offsetof(gfx::AdapterIdentifier, whqlLevel) ==
              offsetof(D3DADAPTER_IDENTIFIER8, WHQLLevel));

// Returned by value, so a caller needing a pointer for Direct3D must first store the result in a
// local.
inline D3DMATRIX toD3D(const gfx::Matrix& m) { return copyBytes<D3DMATRIX>(m); }
inline D3DMATERIAL8 toD3D(const gfx::Material& m) { return copyBytes<D3DMATERIAL8>(m); }
inline D3DLIGHT8 toD3D(const gfx::Light& l) { return copyBytes<D3DLIGHT8>(l); }
inline gfx::DisplayMode fromD3D(const D3DDISPLAYMODE& m) { return copyBytes<gfx::DisplayMode>(m); }
inline gfx::SurfaceDescription fromD3D(const D3DSURFACE_DESC& d) {
    return copyBytes<gfx::SurfaceDescription>(d);
}
inline gfx::AdapterIdentifier fromD3D(const D3DADAPTER_IDENTIFIER8& i) {
    return copyBytes<gfx::AdapterIdentifier>(i);
}

// These two are copied field by field in the source file, so their gfx layouts are free to differ.
D3DPRESENT_PARAMETERS toD3D(const gfx::PresentParameters& p);
gfx::DeviceCaps fromD3D(const D3DCAPS8& caps);

// The three casts keep the number and check nothing: gfx callers must already use Direct3D's
// values.
inline D3DFORMAT format(std::uint32_t f) { return static_cast<D3DFORMAT>(f); }
inline D3DDEVTYPE deviceType(std::uint32_t t) { return static_cast<D3DDEVTYPE>(t); }
inline D3DPOOL pool(std::uint32_t p) { return static_cast<D3DPOOL>(p); }

}  // namespace direct3d8
