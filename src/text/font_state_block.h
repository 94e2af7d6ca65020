#pragma once
#include <cstdint>

#include "core/result.h"
#include "gfx/device.h"

// Records one state block with every state the font draws with: its atlas on
// stage 0, alpha-blended and alpha-tested unlit quads, the depth test only for
// depth-tested fonts, point filtering, stage 1 off.
Result recordFontStateBlock(gfx::Device& device, gfx::Texture* atlas, bool depthTested,
                            std::uint32_t& token);
