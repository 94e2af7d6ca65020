#pragma once
#include <GL/gl.h>

#include <cstdint>
#include <memory>

#include "gfx/device.h"
#include "platform/linux/gl_state_tables.h"

// A one-level texture: a copy in memory that lockRect hands out, uploaded to
// its OpenGL texture on unlockRect. Made with Direct3D's sampler defaults:
// point filtering, wrapping addresses.
class GlTexture : public gfx::Texture {
public:
    // Null when the format has no counterpart or memory runs out.
    static std::unique_ptr<GlTexture> make(std::uint32_t width, std::uint32_t height,
                                           std::uint32_t format);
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
    GlTexture(std::uint32_t width, std::uint32_t height, std::uint32_t pitch,
              const glTables::TextureFormat& format, std::unique_ptr<std::uint8_t[]> pixels);

    std::uint32_t width_, height_, pitch_;
    glTables::TextureFormat format_;
    std::unique_ptr<std::uint8_t[]> pixels_;
    GLuint name_ = 0;
    bool locked_ = false;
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
