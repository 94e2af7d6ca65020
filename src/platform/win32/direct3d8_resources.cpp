/*
 * Lets callers lock textures and vertex buffers for direct access to their memory, and releases
 * the Direct3D object with its wrapper. A successful lock must be paired with an unlock.
 */
#include "platform/win32/direct3d8_resources.h"

Direct3D8Texture::Direct3D8Texture(IDirect3DTexture8* texture) : texture_(texture) {}

Direct3D8Texture::~Direct3D8Texture() { texture_->Release(); }

Result Direct3D8Texture::lockRect(std::uint32_t level, gfx::LockedRect& locked,
                                  std::uint32_t flags) {
    D3DLOCKED_RECT rect = {};
    // The null rectangle locks the whole mipmap level.
    const HRESULT hr = texture_->LockRect(level, &rect, nullptr, flags);
    if (SUCCEEDED(hr)) {
        // Pitch is in bytes and may exceed the width of a row, so row y starts at bits + y *
        // pitch.
        locked.pitch = rect.Pitch;
        locked.bits = rect.pBits;
    }
    return hr;
}

Result Direct3D8Texture::unlockRect(std::uint32_t level) { return texture_->UnlockRect(level); }

Direct3D8VertexBuffer::Direct3D8VertexBuffer(IDirect3DVertexBuffer8* buffer) : buffer_(buffer) {}

Direct3D8VertexBuffer::~Direct3D8VertexBuffer() { buffer_->Release(); }

Result Direct3D8VertexBuffer::lock(std::uint32_t offset, std::uint32_t size, void** data,
                                   std::uint32_t flags) {
    if (!data) return D3DERR_INVALIDCALL;
    BYTE* bytes = nullptr;
    // An offset and size of 0 lock the entire buffer.
    const HRESULT hr = buffer_->Lock(offset, size, &bytes, flags);
    if (SUCCEEDED(hr)) *data = bytes;
    return hr;
}

Result Direct3D8VertexBuffer::unlock() { return buffer_->Unlock(); }
