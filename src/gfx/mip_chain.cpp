/*
 * Builds the smaller levels of a picture by averaging blocks of texels. halveImage gathers the
 * source texels under each target texel and hands them to blockMean, which mixes the four
 * channels. fullChainLevels only counts how many images such repeated halving yields, the first
 * included.
 */
#include "gfx/mip_chain.h"

namespace gfx {

namespace {

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// The mean of up to four texels; `count` of them are given.
std::uint32_t blockMean(const std::uint32_t (&texels)[4], std::uint32_t count, bool hasAlpha) {
    std::uint32_t alphaSum = 0;
    for (std::uint32_t i = 0; i < count; ++i) alphaSum += channel(texels[i], 24);
    // Adding half the divisor rounds to nearest: alphas 255, 0, 0, 0 give (255 + 2) / 4 = 64.
    std::uint32_t mean = (alphaSum + count / 2) / count << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t weighted = 0, weights = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t weight = hasAlpha ? channel(texels[i], 24) : 1;
            weighted += channel(texels[i], shift) * weight;
            weights += weight;
        }
        // Without this case the division below would be by zero.
        if (weights == 0) {  // wholly transparent: the plain mean
            for (std::uint32_t i = 0; i < count; ++i) weighted += channel(texels[i], shift);
            weights = count;
        }
        mean |= (weighted + weights / 2) / weights << shift;
    }
    return mean;
}

}  // namespace

std::uint32_t fullChainLevels(std::uint32_t width, std::uint32_t height) {
    std::uint32_t levels = 1;
    // Follows the longer side: 8 x 3 runs 8, 4, 2, 1 and gives 4.
    for (std::uint32_t side = width > height ? width : height; side > 1; side /= 2) ++levels;
    return levels;
}

bool halveImage(const Image& image, Image& smaller) {
    const std::uint32_t width = image.width > 1 ? image.width / 2 : 1;
    const std::uint32_t height = image.height > 1 ? image.height / 2 : 1;
    if (!allocateImage(smaller, width, height, image.hasAlpha)) return false;
    // A side of 1 has no second texel to read. An odd longer side loses its last row or column: 5
    // becomes 2, made from texels 0 to 3.
    const std::uint32_t across = image.width > 1 ? 2 : 1, down = image.height > 1 ? 2 : 1;
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint32_t* target = smaller.row(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint32_t texels[4] = {0, 0, 0, 0};
            std::uint32_t count = 0;
            for (std::uint32_t dy = 0; dy < down; ++dy)
                for (std::uint32_t dx = 0; dx < across; ++dx)
                    texels[count++] = image.row(y * down + dy)[x * across + dx];
            target[x] = blockMean(texels, count, image.hasAlpha);
        }
    }
    return true;
}

}  // namespace gfx
