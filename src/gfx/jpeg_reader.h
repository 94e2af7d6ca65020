#pragma once
#include <cstddef>
#include <cstdint>

#include "core/result.h"
#include "gfx/image.h"

// JPEG through libjpeg: sequential (baseline) images of three components come
// out as opaque 0xFFRRGGBB pixels. Progressive or other component counts,
// damaged or truncated data give invalidImageData; libjpeg never ends the
// process and prints nothing.
namespace gfx {

// Whether the data start as a JPEG stream does (start-of-image marker).
bool looksLikeJpeg(const std::uint8_t* data, std::size_t size);

Result readJpeg(const std::uint8_t* data, std::size_t size, Image& image);

}  // namespace gfx
