#pragma once
#include <GL/gl.h>

#include <cstdint>
#include <memory>

#include "gfx/device.h"
#include "platform/linux/gl_state_tables.h"

// A texture of one or more levels: a copy of each in memory that lockRect
// hands out, uploaded to its level of the OpenGL texture on unlockRect. Made
// with Direct3D's sampler defaults: point filtering, wrapping addresses.
class GlTexture : public gfx::Texture {
public:
    static constexpr std::uint32_t maxLevels = 16;  // a chain from 32768 texels down

    // `levels` 0, or more than the chain has, is the whole chain down to 1 x 1,
    // as in Direct3D. Null when the format has no counterpart or memory runs out.
    static std::unique_ptr<GlTexture> make(std::uint32_t width, std::uint32_t height,
                                           std::uint32_t levels, std::uint32_t format);
    ~GlTexture() override;

    Result lockRect(std::uint32_t level, gfx::LockedRect& locked, std::uint32_t flags) override;
    Result unlockRect(std::uint32_t level) override;

    GLuint name() const { return name_; }
    // The sampling last given to the OpenGL texture, which keeps it itself.
    GLint minFilter = GL_NEAREST;
    GLint magFilter = GL_NEAREST;
    GLint wrapU = GL_REPEAT;
    GLint wrapV = GL_REPEAT;

private:
    struct Level {
        std::uint32_t width = 0, height = 0, pitch = 0;
        std::size_t offset = 0;  // into pixels_
        bool locked = false;
    };

    GlTexture(const Level* levels, std::uint32_t count, const glTables::TextureFormat& format,
              std::unique_ptr<std::uint8_t[]> pixels);

    Level levels_[maxLevels];
    std::uint32_t levelCount_;
    glTables::TextureFormat format_;
    std::unique_ptr<std::uint8_t[]> pixels_;
    GLuint name_ = 0;
};

// Vertices in memory, drawn from there as client arrays.
class GlVertexBuffer : public gfx::VertexBuffer {
public:
    static std::unique_ptr<GlVertexBuffer> make(std::uint32_t length);

    Result lock(std::uint32_t offset, std::uint32_t size, void** data,
                std::uint32_t flags) override;
    Result unlock() override;

    const std::uint8_t* bytes() const { return bytes_.get(); }
    std::uint32_t length() const { return length_; }

private:
    GlVertexBuffer(std::uint32_t length, std::unique_ptr<std::uint8_t[]> bytes)
        : length_(length), bytes_(std::move(bytes)) {}

    std::uint32_t length_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};
