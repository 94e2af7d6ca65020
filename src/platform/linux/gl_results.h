#pragma once
#include "core/result.h"

// The Direct3D 8 codes the OpenGL binding answers with.
namespace glResult {
constexpr Result invalidCall = makeResult(0x8876086C);   // D3DERR_INVALIDCALL
constexpr Result notAvailable = makeResult(0x8876086A);  // D3DERR_NOTAVAILABLE
}  // namespace glResult
