#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gfx/pixel_formats.h"

namespace {

using namespace gfx;

constexpr std::uint32_t colourFormats[] = {Format::r8g8b8,   Format::a8r8g8b8, Format::x8r8g8b8,
                                           Format::r5g6b5,   Format::x1r5g5b5, Format::a1r5g5b5,
                                           Format::a4r4g4b4, Format::x4r4g4b4};

// The columns of one row agree with each other, whichever column a user reads.
TEST(PixelFormats, EachColourFormatsColumnsAgree) {
    std::set<std::string> names;
    for (const std::uint32_t format : colourFormats) {
        const PixelFormatFacts& facts = pixelFormat(format);
        SCOPED_TRACE(facts.name);
        EXPECT_EQ(facts.format, format);
        EXPECT_EQ(facts.bitsPerPixel, facts.bytesPerTexel * 8);
        EXPECT_EQ(facts.listedBits, facts.bitsPerPixel >= 24 ? 32u : 16u);
        EXPECT_TRUE(names.insert(facts.name).second);
    }
}

TEST(PixelFormats, TheNamesAreDirect3DsWithoutThePrefix) {
    EXPECT_STREQ(pixelFormat(Format::x8r8g8b8).name, "X8R8G8B8");
    EXPECT_STREQ(pixelFormat(Format::r5g6b5).name, "R5G6B5");
    EXPECT_STREQ(pixelFormat(Format::x4r4g4b4).name, "X4R4G4B4");
}

// What each user falls back to for a number it does not know: the report's
// word "format", a texel of four bytes, a 16-bit entry, and no mode class.
TEST(PixelFormats, AnyOtherFormatGetsTheUnknownRow) {
    for (const std::uint32_t format : {Format::unknown, Format::d24s8, 99u}) {
        const PixelFormatFacts& facts = pixelFormat(format);
        EXPECT_STREQ(facts.name, "format") << format;
        EXPECT_EQ(facts.bitsPerPixel, 0u) << format;
        EXPECT_EQ(facts.bytesPerTexel, 4u) << format;
        EXPECT_EQ(facts.listedBits, 16u) << format;
    }
}

}  // namespace
