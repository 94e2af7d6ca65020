#include "platform/linux/gl_resources.h"

#include <new>

#include "core/result.h"
#include "gfx/pixel_formats.h"

std::unique_ptr<GlTexture> GlTexture::make(std::uint32_t width, std::uint32_t height,
                                           std::uint32_t format) {
    glTables::TextureFormat upload{};
    if (width == 0 || height == 0 || !glTables::textureFormat(format, upload)) return nullptr;
    const std::uint32_t pitch = width * gfx::pixelFormat(format).bytesPerTexel;
    std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow)
                                               std::uint8_t[std::size_t{pitch} * height]());
    if (!pixels) return nullptr;
    return std::unique_ptr<GlTexture>(
        new (std::nothrow) GlTexture(width, height, pitch, upload, std::move(pixels)));
}

GlTexture::GlTexture(std::uint32_t width, std::uint32_t height, std::uint32_t pitch,
                     const glTables::TextureFormat& format, std::unique_ptr<std::uint8_t[]> pixels)
    : width_(width), height_(height), pitch_(pitch), format_(format), pixels_(std::move(pixels)) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexImage2D(GL_TEXTURE_2D, 0, format_.internalFormat, static_cast<GLsizei>(width_),
                 static_cast<GLsizei>(height_), 0, format_.format, format_.type, pixels_.get());
}

GlTexture::~GlTexture() { glDeleteTextures(1, &name_); }

Result GlTexture::lockRect(std::uint32_t level, gfx::LockedRect& locked, std::uint32_t) {
    if (level != 0 || locked_) return result::invalidCall;
    locked_ = true;
    locked.pitch = static_cast<std::int32_t>(pitch_);
    locked.bits = pixels_.get();
    return result::ok;
}

Result GlTexture::unlockRect(std::uint32_t level) {
    if (level != 0 || !locked_) return result::invalidCall;
    locked_ = false;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width_),
                    static_cast<GLsizei>(height_), format_.format, format_.type, pixels_.get());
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
    if (data == nullptr || offset > length_ || size > length_ - offset) return result::invalidCall;
    *data = bytes_.get() + offset;
    return result::ok;
}

Result GlVertexBuffer::unlock() { return result::ok; }
