/*
 * Wraps the two resource kinds a device creates, so that callers see gfx types while the device
 * can still reach the Direct3D object beneath.
 */
#pragma once
#include <d3d8.h>

#include "gfx/device.h"

// A texture and a vertex buffer of a Direct3D 8 device; each owns one reference.
class Direct3D8Texture : public gfx::Texture {
public:
    explicit Direct3D8Texture(IDirect3DTexture8* texture);
    ~Direct3D8Texture() override;
    Direct3D8Texture(const Direct3D8Texture&) = delete;
    Direct3D8Texture& operator=(const Direct3D8Texture&) = delete;

    Result lockRect(std::uint32_t level, gfx::LockedRect& locked, std::uint32_t flags) override;
    Result unlockRect(std::uint32_t level) override;

    // Borrowed, with no reference added: the pointer must not be released by its user.
    IDirect3DTexture8* object() const { return texture_; }

private:
    // Released once, by the destructor.
    IDirect3DTexture8* texture_;
};

class Direct3D8VertexBuffer : public gfx::VertexBuffer {
public:
    explicit Direct3D8VertexBuffer(IDirect3DVertexBuffer8* buffer);
    ~Direct3D8VertexBuffer() override;
    Direct3D8VertexBuffer(const Direct3D8VertexBuffer&) = delete;
    Direct3D8VertexBuffer& operator=(const Direct3D8VertexBuffer&) = delete;

    Result lock(std::uint32_t offset, std::uint32_t size, void** data,
                std::uint32_t flags) override;
    Result unlock() override;

    // The device uses this to bind the buffer to a stream.
    IDirect3DVertexBuffer8* object() const { return buffer_; }

private:
    // Never null-checked, so construction needs a live buffer.
    IDirect3DVertexBuffer8* buffer_;
};
