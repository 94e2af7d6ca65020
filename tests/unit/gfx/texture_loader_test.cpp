/*
 * Feeds small images made in memory to the texture loader and reads the result back from a
 * RecordingDevice. The helpers load a file, reach the recorded texture and pick out single texels,
 * so the tests can compare rows, mipmap levels and formats. The failure tests arm the device or
 * pass bad data, then check the returned code, the caller's pointer and the number of creation
 * calls.
 */
#include "gfx/texture_loader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/image_fixtures.h"
#include "testing/recording_device.h"
#include "gfx/texture_expectations.h"

namespace gfx {
namespace {

using fixtures::Bytes;

Result load(RecordingDevice& device, const Bytes& file, std::unique_ptr<Texture>& texture) {
    return createTextureFromFileInMemory(device, file.data(),
                                         static_cast<std::uint32_t>(file.size()), texture);
}

// The cast to a reference throws if the texture is of another type; the pointer must not be null.
const RecordingTexture& recorded(const std::unique_ptr<Texture>& texture) {
    return dynamic_cast<const RecordingTexture&>(*texture);
}

// Reads one texel of four bytes at y * pitch + x * 4, so it suits only 32-bit formats. The pitch
// comes from the texture because rows may be padded.
std::uint32_t texel(const RecordingTexture& texture, std::uint32_t x, std::uint32_t y,
                    std::uint32_t level = 0) {
    std::uint32_t value = 0;
    std::memcpy(&value, texture.levelBits(level) + y * texture.pitch(level) + x * 4,
                sizeof value);
    return value;
}

TEST(TextureLoader, TgaBecomesAManagedOneLevelTextureWithAlpha) {
    RecordingDevice device;
    // Two texels take 8 bytes, so the pitch becomes 20. A loader that assumed tightly packed rows
    // would put the second one in the wrong place.
    device.texturePitchPadding = 12;
    // The file is stored bottom row first, so the first two values belong to row 1 of the texture.
    const Bytes file = fixtures::rawTga(2, 2, fixtures::tgaBottomUp,
                                        {0x40000001, 0x40000002, 0x80000003, 0x80000004});
    std::unique_ptr<Texture> texture;
    ASSERT_EQ(load(device, file, texture), result::ok);
    const RecordingTexture& made = recorded(texture);
    expectImageTexture(made.description(), 2, 2, Format::a8r8g8b8);
    // Rows land a padded pitch apart, the top row first.
    EXPECT_EQ(texel(made, 0, 0), 0x80000003u);
    EXPECT_EQ(texel(made, 1, 0), 0x80000004u);
    EXPECT_EQ(texel(made, 0, 1), 0x40000001u);
    EXPECT_EQ(texel(made, 1, 1), 0x40000002u);
    EXPECT_EQ(device.log().count(CallKind::lockTexture), 1u);
    EXPECT_EQ(device.log().count(CallKind::unlockTexture), 1u);
}

TEST(TextureLoader, JpegBecomesAnOpaqueTextureOfItsOwnSize) {
    RecordingDevice device;
    // JPEG is lossy, so the checks below ask for a strong red or blue, not an exact value.
    const Bytes file = fixtures::encodeJpeg(
        64, 32, [](std::uint32_t x, std::uint32_t) { return fixtures::redBlue(x, 64); });
    std::unique_ptr<Texture> texture;
    ASSERT_EQ(load(device, file, texture), result::ok);
    const RecordingTexture& made = recorded(texture);
    expectImageTexture(made.description(), 64, 32, Format::x8r8g8b8);
    EXPECT_GT((texel(made, 3, 31) >> 16) & 0xFF, 200u);  // red on the left
    EXPECT_GT(texel(made, 60, 0) & 0xFF, 200u);          // blue on the right
}

// Colours are weighted by alpha, and results are rounded. For the right-hand texel of level 1 the
// alphas 128, 128, 255 and 255 add up to 766, whose quarter rounds to 192, or 0xC0. The grey is
// (64 * 128 + 192 * 128) / 766, about 42.8, which gives 43, or 0x2B.
TEST(TextureLoader, AMipmappedTextureHasEveryLevelEachTheMeanOfTheOneAbove) {
    RecordingDevice device;
    device.texturePitchPadding = 8;
    // Top row: a transparent red texel beside opaque white ones, then two
    // greys at half alpha; bottom row: opaque white, then black.
    const Bytes file = fixtures::rawTga(4, 2, fixtures::tgaTopDown,
                                        {0x00FF0000, 0xFFFFFFFF, 0x80404040, 0x80C0C0C0,
                                         0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000});
    std::unique_ptr<Texture> texture;
    ASSERT_EQ(createMipmappedTextureFromFileInMemory(
                  device, file.data(), static_cast<std::uint32_t>(file.size()), texture),
              result::ok);
    const RecordingTexture& made = recorded(texture);
    EXPECT_EQ(made.description().levels, 3u);  // 4 x 2, 2 x 1, 1 x 1
    EXPECT_EQ(made.description().format, Format::a8r8g8b8);
    EXPECT_EQ(texel(made, 0, 0), 0x00FF0000u);
    // The transparent red lends no colour; alpha is the plain mean.
    EXPECT_EQ(texel(made, 0, 0, 1), 0xBFFFFFFFu);
    // Opaque black outweighs half-transparent grey.
    EXPECT_EQ(texel(made, 1, 0, 1), 0xC02B2B2Bu);
    // Made from the two texels of level 1: alpha (191 + 192) / 2 rounds to 192, and the colour
    // (255 * 191 + 43 * 192) / 383 rounds to 149, or 0x95.
    EXPECT_EQ(texel(made, 0, 0, 2), 0xC0959595u);
    // One lock and one unlock for each of the three levels.
    EXPECT_EQ(device.log().count(CallKind::lockTexture), 3u);
    EXPECT_EQ(device.log().count(CallKind::unlockTexture), 3u);
}

TEST(TextureLoader, ADeviceThatRefusesTheChainGetsTheOneLevel) {
    RecordingDevice device;
    const Bytes file = fixtures::rawTga(4, 4, fixtures::tgaTopDown, std::vector<std::uint32_t>(16, 1));
    std::unique_ptr<Texture> texture;
    // Fails only the first creation, the one for the whole chain, so the second attempt with a
    // single level succeeds.
    device.textureCreation.arm(1);
    ASSERT_EQ(createMipmappedTextureFromFileInMemory(
                  device, file.data(), static_cast<std::uint32_t>(file.size()), texture),
              result::ok);
    EXPECT_EQ(recorded(texture).levelCount(), 1u);
    EXPECT_EQ(device.log().count(CallKind::createTexture), 2u);
    // A device that refuses the one level too fails the load with its code.
    device.textureCreation.arm(1, result::outOfVideoMemory, true);
    // The failure armed above stays in force; a single one would be used up by the chain and let
    // the fallback through.
    EXPECT_EQ(createMipmappedTextureFromFileInMemory(
                  device, file.data(), static_cast<std::uint32_t>(file.size()), texture),
              result::outOfVideoMemory);
    EXPECT_EQ(texture, nullptr);
}

TEST(TextureLoader, DataThatDoNotDecodeMakeNoTexture) {
    RecordingDevice device;
    const Bytes text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e', ' ',
                        'a', 't', ' ', 'a', 'l', 'l', '!'};
    std::unique_ptr<Texture> texture;
    // Fills the slot first, to show that a failed load empties it. This is also the one
    // createTexture call counted at the end.
    device.createTexture(4, 4, 1, 0, Format::a8r8g8b8, Pool::managed, texture);
    EXPECT_EQ(load(device, text, texture), invalidImageData);
    EXPECT_EQ(texture, nullptr);  // what the caller held is given up
    EXPECT_EQ(createTextureFromFileInMemory(device, nullptr, 0, texture), invalidImageData);
    EXPECT_EQ(createTextureFromFileInMemory(device, text.data(), 0, texture), invalidImageData);
    // Still 1, so the data are found to be bad before the device is asked for a texture.
    EXPECT_EQ(device.log().count(CallKind::createTexture), 1u);
    EXPECT_EQ(device.live().textures, 0);
}

TEST(TextureLoader, TheDevicesFailurePassesOn) {
    RecordingDevice device;
    const Bytes file = fixtures::rawTga(2, 1, fixtures::tgaTopDown, {1, 2});
    std::unique_ptr<Texture> texture;
    device.textureCreation.arm(1);
    EXPECT_EQ(load(device, file, texture), result::outOfVideoMemory);
    EXPECT_EQ(texture, nullptr);
    // The armed failure is already spent. Now the image's width of 2 exceeds the limit of 1, and
    // the device's own invalidCall comes back through the loader.
    device.maxTextureSize = 1;
    EXPECT_EQ(load(device, file, texture), result::invalidCall);
    EXPECT_EQ(texture, nullptr);
}

}  // namespace
}  // namespace gfx
