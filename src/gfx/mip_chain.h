#pragma once
#include <cstdint>

#include "gfx/image.h"

// The smaller levels of a texture, as D3DX's box mip filter makes them.
namespace gfx {

// Levels from the image itself down to 1 x 1.
std::uint32_t fullChainLevels(std::uint32_t width, std::uint32_t height);

// `smaller` becomes `image` at half its size (a side of 1 stays 1), each texel
// the mean of the 2 x 2 it covers. Colour is weighted by alpha in an image with
// alpha, so that a transparent texel lends none of its colour to a visible one.
// False for an image without pixels.
bool halveImage(const Image& image, Image& smaller);

}  // namespace gfx
