/*
 * Checks the JPEG decoder with files encoded in memory and with damaged or unsupported ones. Good
 * files go through decoded, which expects success and hands the image back for the pixel checks.
 * The broken files sit in a table that one parameterised test walks, expecting the same error and
 * no pixels for each entry.
 */
#include "gfx/jpeg_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "gfx/image_fixtures.h"

namespace gfx {
namespace {

using fixtures::Bytes;

Bytes redBlueJpeg(std::uint32_t width, std::uint32_t height, fixtures::JpegOptions options = {}) {
    return fixtures::encodeJpeg(
        width, height, [width](std::uint32_t x, std::uint32_t) { return fixtures::redBlue(x, width); },
        options);
}

// Lossy coding moves each channel a little; the halves stay far apart.
void expectNear(std::uint32_t actual, std::uint32_t expected) {
    // Shifts 0, 8 and 16 cover the three colour bytes; the top byte is left out, so 0xFF0000 can
    // stand for an opaque red pixel.
    for (int shift = 0; shift <= 16; shift += 8) {
        // Signed values, since an unsigned 0 - 3 would wrap instead of giving -3.
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        EXPECT_LE(std::abs(a - e), 24) << std::hex << actual << " vs " << expected;
    }
}

Image decoded(const Bytes& file) {
    Image image;
    EXPECT_EQ(readJpeg(file.data(), file.size(), image), result::ok);
    return image;
}

TEST(JpegReader, DecodesThreeComponentsIntoOpaquePixels) {
    const Image image = decoded(redBlueJpeg(32, 16));
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(image.width, 32u);
    EXPECT_EQ(image.height, 16u);
    EXPECT_FALSE(image.hasAlpha);
    for (std::uint32_t y = 0; y < image.height; ++y) {
        EXPECT_EQ(image.row(y)[0] >> 24, 0xFFu);
        expectNear(image.row(y)[2], 0xFF0000);
        expectNear(image.row(y)[29], 0x0000FF);
    }
}

TEST(JpegReader, KeepsTheSizeOfAnImageThatIsNoMultipleOfItsBlocks) {
    const Image image = decoded(redBlueJpeg(13, 5));
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(image.width, 13u);
    EXPECT_EQ(image.height, 5u);
    // Row 4, column 12 is the last pixel, inside the partly used block at the right and bottom
    // edges.
    expectNear(image.row(4)[12], 0x0000FF);
}

TEST(JpegReader, RecognisesTheStartOfImageMarker) {
    const Bytes file = redBlueJpeg(8, 8);
    EXPECT_TRUE(looksLikeJpeg(file.data(), file.size()));
    // Two bytes hold the start marker but are too few to be accepted.
    EXPECT_FALSE(looksLikeJpeg(file.data(), 2));
    const std::uint8_t tga[] = {0, 0, 2, 0};
    EXPECT_FALSE(looksLikeJpeg(tga, sizeof tga));
    EXPECT_FALSE(looksLikeJpeg(nullptr, 0));
}

// The entropy-coded data overwritten with a marker that cannot occur there.
Bytes withMarkerInTheScan(Bytes file) {
    // The last two bytes are the end marker, so this pair lies in the scan before it. A file under
    // six bytes would make the index wrap.
    file[file.size() - 6] = 0xFF;
    file[file.size() - 5] = 0xD8;
    return file;
}

// Must stay above the table that copies it: globals in one source file are initialised in order of
// definition.
const Bytes good = redBlueJpeg(64, 32);

const fixtures::BrokenFile brokenFiles[] = {
    {"Empty", {}},
    {"MarkerOnly", {0xFF, 0xD8, 0xFF}},
    {"HeaderCut", fixtures::cut(good, 100)},
    {"ScanCut", fixtures::cut(good, good.size() - 40)},
    {"EndMarkerMissing", fixtures::cut(good, good.size() - 2)},
    {"MarkerInTheScan", withMarkerInTheScan(good)},
    {"Garbage", {0xFF, 0xD8, 0xFF, 0x00, 0x13, 0x37, 0xAB, 0xCD, 0xEF, 0x00, 0x00}},
    {"Greyscale", fixtures::encodeJpeg(
                      8, 8, [](std::uint32_t, std::uint32_t) { return 0x808080u; }, {1})},
    {"Progressive", redBlueJpeg(16, 16, {3, true})},
    {"TooWide", redBlueJpeg(maxImageSide + 8, 8, {3, false, 10})},
};

class BrokenJpeg : public testing::TestWithParam<fixtures::BrokenFile> {};

TEST_P(BrokenJpeg, IsInvalidData) {
    const Bytes& file = GetParam().bytes;
    Image image;
    EXPECT_EQ(readJpeg(file.data(), file.size(), image), invalidImageData);
    EXPECT_EQ(image.pixels, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenJpeg, testing::ValuesIn(brokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gfx
