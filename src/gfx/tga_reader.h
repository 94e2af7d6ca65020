#pragma once
#include <cstddef>
#include <cstdint>

#include "core/result.h"
#include "gfx/image.h"

// Truevision TGA, by its published layout: true-colour images, uncompressed
// (type 2) or run-length encoded (type 10), 32 bits per pixel with alpha.
// Either origin and either horizontal order is honoured; the image comes out
// top down. Anything else, or data that end early, give invalidImageData.
namespace gfx {

Result readTga(const std::uint8_t* data, std::size_t size, Image& image);

}  // namespace gfx
