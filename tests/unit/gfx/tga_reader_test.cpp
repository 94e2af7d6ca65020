/*
 * Decodes TGA files built in memory with readTga and compares the pixels with a known picture, or
 * expects invalidImageData and no pixels. One table runs each pixel order both uncompressed and
 * run-length packed, so the two paths must agree on where a pixel lands. A second table holds
 * broken files, many of them a good file with one byte changed or its tail cut off. The tables are
 * filled during static initialisation, so the picture and the good file must be defined above the
 * entries that use them.
 */
#include "gfx/tga_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gfx/image_fixtures.h"

namespace gfx {
namespace {

using fixtures::Bytes;

constexpr std::uint32_t A = 0x11223344, B = 0x55667788, C = 0x99AABBCC;
constexpr std::uint32_t D = 0xDDEEFF00, E = 0x80FF0000, F = 0x0000FF00;
// The 3 x 2 picture every layout below stores, top row first.
const std::vector<std::uint32_t> picture = {A, B, C, D, E, F};

// Copies the pixels out so that whole images compare with ==. It needs a successful read, since
// the pointer is null otherwise.
std::vector<std::uint32_t> pixelsOf(const Image& image) {
    return {image.pixels.get(), image.pixels.get() + std::size_t{image.width} * image.height};
}

// All six pixels go through one putLiterals call, so the literals run on past the end of the first
// row of three.
Bytes runLengthAsOnePacket(std::uint8_t descriptor, const std::vector<std::uint32_t>& filePixels) {
    Bytes out = fixtures::tgaHeader(10, 3, 2, descriptor);
    fixtures::putLiterals(out, filePixels);
    return out;
}

struct LayoutCase {
    const char* name;
    std::uint8_t descriptor;
    std::vector<std::uint32_t> fileOrder;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in
// failures instead of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// fileOrder lists the pixels as they stand in the file. With a bottom-up, right-to-left origin the
// file starts at the bottom row's last pixel, F, and ends at A.
const LayoutCase layouts[] = {
    {"BottomUp", fixtures::tgaBottomUp, {D, E, F, A, B, C}},
    {"TopDown", fixtures::tgaTopDown, {A, B, C, D, E, F}},
    {"BottomUpRightToLeft", fixtures::tgaBottomUp | fixtures::tgaRightToLeft, {F, E, D, C, B, A}},
    {"TopDownRightToLeft", fixtures::tgaTopDown | fixtures::tgaRightToLeft, {C, B, A, F, E, D}},
};

class TgaLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TgaLayout, UncompressedComesOutTopDown) {
    const Bytes file = fixtures::rawTga(3, 2, GetParam().descriptor, GetParam().fileOrder);
    Image image;
    ASSERT_EQ(readTga(file.data(), file.size(), image), result::ok);
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_EQ(pixelsOf(image), picture);
}

TEST_P(TgaLayout, RunLengthComesOutTopDown) {
    const Bytes file = runLengthAsOnePacket(GetParam().descriptor, GetParam().fileOrder);
    Image image;
    ASSERT_EQ(readTga(file.data(), file.size(), image), result::ok);
    EXPECT_EQ(pixelsOf(image), picture);
}

// The names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Origins, TgaLayout, testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TgaReader, RunsCrossRowEnds) {
    // Bottom up: the first run fills the bottom row and spills into the top one.
    Bytes file = fixtures::tgaHeader(10, 3, 2, fixtures::tgaBottomUp);
    fixtures::putRun(file, 4, A);
    fixtures::putLiterals(file, {B, C});
    Image image;
    ASSERT_EQ(readTga(file.data(), file.size(), image), result::ok);
    // The run's fourth A opens the top row before B and C; its first three make up the bottom row.
    EXPECT_EQ(pixelsOf(image), (std::vector<std::uint32_t>{A, B, C, A, A, A}));
}

TEST(TgaReader, OneRunCanFillTheWholeImage) {
    Bytes file = fixtures::tgaHeader(10, 16, 8, fixtures::tgaTopDown);
    // A packet keeps its count less one in seven bits, so 128 is the longest run, and 16 x 8
    // pixels use it up exactly.
    fixtures::putRun(file, 128, E);
    Image image;
    ASSERT_EQ(readTga(file.data(), file.size(), image), result::ok);
    EXPECT_EQ(pixelsOf(image), std::vector<std::uint32_t>(128, E));
}

TEST(TgaReader, SkipsTheIdFieldAndAColourMap) {
    Bytes file = fixtures::rawTga(3, 2, fixtures::tgaTopDown, picture);
    const Bytes id = {'o', 'r', 'b'};
    const Bytes map(2 * 3, 0xEE);  // two 24-bit entries
    file[0] = static_cast<std::uint8_t>(id.size());
    file[1] = 1;  // a colour map is present
    file[5] = 2;  // of two entries
    file[7] = 24;
    // Both blocks go in right behind the 18-byte header. The map is inserted first, so the id then
    // pushes it back and the order becomes header, id, map, pixels, with 3 + 6 bytes to skip.
    file.insert(file.begin() + 18, map.begin(), map.end());
    file.insert(file.begin() + 18, id.begin(), id.end());
    Image image;
    ASSERT_EQ(readTga(file.data(), file.size(), image), result::ok);
    EXPECT_EQ(pixelsOf(image), picture);
}

// Takes its own copy of the file, so the shared good file stays intact for the other entries.
Bytes withByte(Bytes file, std::size_t at, std::uint8_t value) {
    file[at] = value;
    return file;
}

// The run is complete in the data but holds seven pixels for an image of six, so the image's size
// has to stop it.
Bytes runPastTheEnd() {
    Bytes file = fixtures::tgaHeader(10, 3, 2, fixtures::tgaTopDown);
    fixtures::putRun(file, 7, A);
    return file;
}

Bytes literalsPastTheData() {
    Bytes file = fixtures::tgaHeader(10, 3, 2, fixtures::tgaTopDown);
    file.push_back(5);  // six literal pixels announced, one given
    fixtures::putPixel(file, A);
    return file;
}

// Five of the six pixels are given, and the data end at a packet boundary.
Bytes runLengthEndingEarly() {
    Bytes file = fixtures::tgaHeader(10, 3, 2, fixtures::tgaTopDown);
    fixtures::putRun(file, 5, A);
    return file;
}

const Bytes good = fixtures::rawTga(3, 2, fixtures::tgaTopDown, picture);

// The header is 18 bytes, so a cut at 17 breaks it and a cut at 18 leaves no pixels. The huge
// sizes need 65535 x 65535 x 4 bytes, more than 32 bits can count.
const fixtures::BrokenFile brokenFiles[] = {
    {"Empty", {}},
    {"HeaderCut", fixtures::cut(good, 17)},
    {"PixelsCut", fixtures::cut(good, good.size() - 1)},
    {"NoPixels", fixtures::cut(good, 18)},
    {"RunPastTheImage", runPastTheEnd()},
    {"LiteralsPastTheData", literalsPastTheData()},
    {"RunLengthEndsEarly", runLengthEndingEarly()},
    {"ZeroWidth", withByte(good, 12, 0)},
    {"ZeroHeight", withByte(good, 14, 0)},
    {"TwentyFourBits", withByte(good, 16, 24)},
    {"SixteenBits", withByte(good, 16, 16)},
    {"ColourMapped", withByte(good, 2, 1)},
    {"Greyscale", withByte(good, 2, 3)},
    {"UnknownColourMapType", withByte(good, 1, 2)},
    {"IdFieldPastTheData", withByte(good, 0, 255)},
    {"HugeAndShort", fixtures::tgaHeader(2, 65535, 65535, fixtures::tgaTopDown)},
    {"HugeRunLength", fixtures::tgaHeader(10, 65535, 65535, fixtures::tgaTopDown)},
};

class BrokenTga : public testing::TestWithParam<fixtures::BrokenFile> {};

TEST_P(BrokenTga, IsInvalidData) {
    const Bytes& file = GetParam().bytes;
    Image image;
    EXPECT_EQ(readTga(file.data(), file.size(), image), invalidImageData);
    // Holds even where decoding could begin, as with a run-length file that ends after five
    // pixels.
    EXPECT_EQ(image.pixels, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTga, testing::ValuesIn(brokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TgaReader, SidesBeyondTheBoundAreRefusedEvenWithAllTheirPixels) {
    // The file carries all its pixels, so only the bound on the side can be the reason for
    // refusing it. Cut back to the bound, the same file must load.
    const std::uint32_t side = maxImageSide + 1;
    Bytes file = fixtures::tgaHeader(10, side, 1, fixtures::tgaTopDown);
    for (std::uint32_t left = side; left > 0;) {
        const std::uint32_t count = left < 128 ? left : 128;
        fixtures::putRun(file, count, A);
        left -= count;
    }
    Image image;
    EXPECT_EQ(readTga(file.data(), file.size(), image), invalidImageData);
    // The header stores the width at bytes 12 and 13, low byte first.
    file[12] = static_cast<std::uint8_t>(maxImageSide);
    file[13] = static_cast<std::uint8_t>(maxImageSide >> 8);
    file.resize(file.size() - 5);  // drop the last one-pixel run
    EXPECT_EQ(readTga(file.data(), file.size(), image), result::ok);
}

}  // namespace
}  // namespace gfx
