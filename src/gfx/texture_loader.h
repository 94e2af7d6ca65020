#pragma once
#include <cstdint>
#include <memory>

#include "core/result.h"
#include "gfx/device.h"
#include "gfx/image.h"

// Textures from image files in memory, as D3DXCreateTextureFromFileInMemoryEx
// makes them with default sizes, one level, unknown format, the managed pool
// and no filter or colour key: the format is told by the content (JPEG or
// 32-bit TGA), the texture has the image's own size, A8R8G8B8 for images with
// alpha and X8R8G8B8 for the others, filled through LockRect.
namespace gfx {

// On success `texture` holds the new texture; on failure it is empty and the
// result is invalidImageData for data that do not decode, or the device's code.
Result createTextureFromFileInMemory(Device& device, const void* data, std::uint32_t size,
                                     std::unique_ptr<Texture>& texture);

// The same with every smaller level down to 1 x 1 (MipLevels 0 with a box mip
// filter), for a picture drawn at many sizes: each level is the one above
// averaged 2 x 2, colour weighted by alpha. A device that refuses the chain
// gets the one level.
Result createMipmappedTextureFromFileInMemory(Device& device, const void* data,
                                              std::uint32_t size,
                                              std::unique_ptr<Texture>& texture);

}  // namespace gfx
