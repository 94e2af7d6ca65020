#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/result.h"

// Pixels decoded from an image file, before they become a texture.
namespace gfx {

// What D3DX answers data it cannot decode with (D3DXERR_INVALIDDATA).
constexpr Result invalidImageData = makeResult(0x88760B59);

// Images come from outside: a side beyond this is taken as damage, not as a picture.
constexpr std::uint32_t maxImageSide = 4096;

struct Image {
    std::uint32_t width = 0, height = 0;
    bool hasAlpha = false;
    // width x height pixels 0xAARRGGBB, rows top down.
    std::unique_ptr<std::uint32_t[]> pixels;

    std::uint32_t* row(std::uint32_t y) { return pixels.get() + std::size_t{y} * width; }
    const std::uint32_t* row(std::uint32_t y) const {
        return pixels.get() + std::size_t{y} * width;
    }
};

// Sizes the image for a picture of the given sides; false when a side is 0 or too large.
// The pixels are left for the reader to write.
bool allocateImage(Image& image, std::uint32_t width, std::uint32_t height, bool hasAlpha);

}  // namespace gfx
