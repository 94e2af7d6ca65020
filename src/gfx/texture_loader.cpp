/*
 * Turns an image file in memory into a managed texture. Both public functions go through
 * createTexture, which decodes the data, creates a texture in a format chosen by the image's alpha
 * flag, and fills it level by level with copyLevels and copyPixels. The caller's texture is set
 * only after every level is written.
 */
#include "gfx/texture_loader.h"

#include <cstring>
#include <utility>

#include "gfx/jpeg_reader.h"
#include "gfx/mip_chain.h"
#include "gfx/tga_reader.h"

namespace gfx {

namespace {

Result decodeImage(const void* data, std::uint32_t size, Image& image) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // TGA has no signature: whatever is not JPEG must pass the TGA header checks.
    return looksLikeJpeg(bytes, size) ? readJpeg(bytes, size, image)
                                      : readTga(bytes, size, image);
}

Result copyPixels(const Image& image, Texture& texture, std::uint32_t level) {
    LockedRect locked;
    const Result r = texture.lockRect(level, locked, 0);
    if (failed(r)) return r;
    // Four bytes a texel suits both formats createTexture asks for.
    const std::size_t rowBytes = std::size_t{image.width} * sizeof(std::uint32_t);
    if (!locked.bits || locked.pitch < 0 || static_cast<std::size_t>(locked.pitch) < rowBytes) {
        // The level is locked by now, so it has to be unlocked before giving up.
        texture.unlockRect(level);
        return result::fail;
    }
    auto* target = static_cast<std::uint8_t*>(locked.bits);
    // The pitch may exceed the row: a row of 3 texels is 12 bytes, and with a pitch of 16 the
    // target skips 4 more.
    for (std::uint32_t y = 0; y < image.height; ++y, target += locked.pitch) {
        std::memcpy(target, image.row(y), rowBytes);
    }
    return texture.unlockRect(level);
}

// Level 0 is the image; each further one halves the level above.
Result copyLevels(Image& image, std::uint32_t levels, Texture& texture) {
    // Uses up the image, which is replaced by its half between copies. levels must be at least 1:
    // with 3, a 4 x 2 image is copied as 4 x 2, 2 x 1 and 1 x 1.
    for (std::uint32_t level = 0;; ++level) {
        const Result r = copyPixels(image, texture, level);
        if (failed(r) || level + 1 == levels) return r;
        Image smaller;
        if (!halveImage(image, smaller)) return result::fail;
        image = std::move(smaller);
    }
}

Result createTexture(Device& device, const void* data, std::uint32_t size, bool fullChain,
                     std::unique_ptr<Texture>& texture) {
    // Emptied first, so that an early return does not leave an old texture with the caller.
    texture.reset();
    Image image;
    Result r = decodeImage(data, size, image);
    if (failed(r)) return r;

    std::unique_ptr<Texture> created;
    const std::uint32_t format = image.hasAlpha ? Format::a8r8g8b8 : Format::x8r8g8b8;
    std::uint32_t levels = fullChain ? fullChainLevels(image.width, image.height) : 1;
    r = device.createTexture(image.width, image.height, levels, 0, format, Pool::managed, created);
    if (failed(r) && levels > 1) {
        // A device without mipmaps still gets the picture itself.
        levels = 1;
        r = device.createTexture(image.width, image.height, levels, 0, format, Pool::managed,
                                 created);
    }
    if (failed(r)) return r;
    // A success code without a texture counts as failure, since copyLevels needs the object.
    if (!created) return result::fail;
    r = copyLevels(image, levels, *created);
    if (failed(r)) return r;
    texture = std::move(created);
    return result::ok;
}

}  // namespace

Result createTextureFromFileInMemory(Device& device, const void* data, std::uint32_t size,
                                     std::unique_ptr<Texture>& texture) {
    return createTexture(device, data, size, false, texture);
}

Result createMipmappedTextureFromFileInMemory(Device& device, const void* data,
                                              std::uint32_t size,
                                              std::unique_ptr<Texture>& texture) {
    return createTexture(device, data, size, true, texture);
}

}  // namespace gfx
