/*
 * Keeps textures and vertex data in system memory behind a lock and unlock interface, with OpenGL
 * holding a second copy of the textures only. A texture is sized and allocated by its factory,
 * uploaded once by the constructor, then uploaded again level by level as each lock ends. Vertex
 * data has no OpenGL object, so its lock is just a checked pointer. The texture code issues OpenGL
 * calls when created, unlocked and destroyed, so a context must be current at those times.
 */
#include "platform/linux/gl_resources.h"

#include <new>

#include "core/result.h"
#include "gfx/pixel_formats.h"

std::unique_ptr<GlTexture> GlTexture::make(std::uint32_t width, std::uint32_t height,
                                           std::uint32_t levels, std::uint32_t format) {
    glTables::TextureFormat upload{};
    if (width == 0 || height == 0 || !glTables::textureFormat(format, upload)) return nullptr;
    const std::uint32_t texelBytes = gfx::pixelFormat(format).bytesPerTexel;
    // All levels share one allocation, each starting where the last ended. At four bytes a texel,
    // 4 x 2 gives offsets 0, 32 and 40 for 4 x 2, 2 x 1 and 1 x 1, 44 bytes in all.
    Level chain[maxLevels];
    std::uint32_t count = 0;
    std::size_t bytes = 0;
    std::uint32_t w = width, h = height;
    while (count < maxLevels) {
        chain[count++] = Level{w, h, w * texelBytes, bytes, false};
        bytes += std::size_t{w} * texelBytes * h;
        // The count is at least 1 here, so a request for 0 levels never matches and the chain runs
        // on to 1 x 1.
        if (count == levels || (w == 1 && h == 1)) break;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[bytes]());
    if (!pixels) return nullptr;
    return std::unique_ptr<GlTexture>(
        new (std::nothrow) GlTexture(chain, count, upload, std::move(pixels)));
}

GlTexture::GlTexture(const Level* levels, std::uint32_t count,
                     const glTables::TextureFormat& format, std::unique_ptr<std::uint8_t[]> pixels)
    : levelCount_(count), format_(format), pixels_(std::move(pixels)) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL expects a chain down to 1 x 1 unless told otherwise; a shorter one would be
    // incomplete under a mipmapped filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(count - 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    for (std::uint32_t k = 0; k < count; ++k) {
        // The source array is a local of the factory, so the levels must be copied.
        levels_[k] = levels[k];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(k), format_.internalFormat,
                     static_cast<GLsizei>(levels[k].width), static_cast<GLsizei>(levels[k].height),
                     0, format_.format, format_.type, pixels_.get() + levels[k].offset);
    }
}

GlTexture::~GlTexture() { glDeleteTextures(1, &name_); }

Result GlTexture::lockRect(std::uint32_t level, gfx::LockedRect& locked, std::uint32_t) {
    // The flag is per level: a second lock of one level fails, while different levels may be
    // locked together.
    if (level >= levelCount_ || levels_[level].locked) return result::invalidCall;
    Level& target = levels_[level];
    target.locked = true;
    locked.pitch = static_cast<std::int32_t>(target.pitch);
    locked.bits = pixels_.get() + target.offset;
    return result::ok;
}

Result GlTexture::unlockRect(std::uint32_t level) {
    if (level >= levelCount_ || !levels_[level].locked) return result::invalidCall;
    Level& target = levels_[level];
    target.locked = false;
    glBindTexture(GL_TEXTURE_2D, name_);
    // Rows are stored without padding. Three 2-byte texels take 6 bytes, but an alignment of 4
    // would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0,
                    static_cast<GLsizei>(target.width), static_cast<GLsizei>(target.height),
                    format_.format, format_.type, pixels_.get() + target.offset);
    return result::ok;
}

std::unique_ptr<GlVertexBuffer> GlVertexBuffer::make(std::uint32_t length) {
    if (length == 0) return nullptr;
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[length]());
    if (!bytes) return nullptr;
    return std::unique_ptr<GlVertexBuffer>(new (std::nothrow)
                                               GlVertexBuffer(length, std::move(bytes)));
}

// Size 0 locks the whole buffer, as in Direct3D.
Result GlVertexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data,
                            std::uint32_t) {
    // Subtracting after the offset check cannot wrap, as adding offset and size could. With length
    // 100 and offset 60, a size of 50 exceeds the remaining 40 and is refused.
    if (data == nullptr || offset > length_ || size > length_ - offset) return result::invalidCall;
    *data = bytes_.get() + offset;
    return result::ok;
}

Result GlVertexBuffer::unlock() { return result::ok; }
