#include "gfx/image.h"

namespace gfx {

bool allocateImage(Image& image, std::uint32_t width, std::uint32_t height, bool hasAlpha) {
    image = Image{};
    if (width == 0 || height == 0 || width > maxImageSide || height > maxImageSide) return false;
    image.width = width;
    image.height = height;
    image.hasAlpha = hasAlpha;
    // Not zeroed: a reader writes every pixel or fails.
    image.pixels.reset(new std::uint32_t[std::size_t{width} * height]);
    return true;
}

}  // namespace gfx
