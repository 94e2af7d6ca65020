// libFuzzer target: any bytes given to the texture loader, which tells JPEG
// from TGA by content and decodes either into a texture of the recording device,
// with one level and with the whole chain of smaller ones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "testing/recording_device.h"
#include "testing/recording_resources.h"
#include "gfx/texture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static gfx::RecordingDevice device;
    device.log().clear();  // the log would otherwise grow with every input
    std::unique_ptr<gfx::Texture> texture;
    const Result r = gfx::createTextureFromFileInMemory(device, data,
                                                        static_cast<std::uint32_t>(size), texture);
    if (succeeded(r) != (texture != nullptr)) std::abort();
    if (texture) {
        const auto& made = static_cast<const gfx::RecordingTexture&>(*texture);
        if (made.description().width > gfx::maxImageSide ||
            made.description().height > gfx::maxImageSide) {
            std::abort();
        }
    }
    std::unique_ptr<gfx::Texture> chain;
    const Result chained = gfx::createMipmappedTextureFromFileInMemory(
        device, data, static_cast<std::uint32_t>(size), chain);
    if (succeeded(chained) != succeeded(r) || succeeded(chained) != (chain != nullptr)) std::abort();
    return 0;
}
