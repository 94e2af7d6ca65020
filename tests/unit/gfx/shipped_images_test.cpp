// The pictures built into the saver, as the texture loader reads them: every
// one decodes, at the size and in the format its resource is listed with.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/recording_device.h"
#include "testing/recording_resources.h"
#include "gfx/texture_expectations.h"
#include "gfx/texture_loader.h"

namespace gfx {
namespace {

// One row of the table: a file name and what the loader must make of that file.
struct ShippedImage {
    const char* file;
    std::uint32_t width, height, format;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShippedImage. Failures then show the file name instead of the struct's raw bytes.
void PrintTo(const ShippedImage& image, std::ostream* out) { *out << image.file; }

constexpr std::uint32_t opaque = Format::x8r8g8b8, withAlpha = Format::a8r8g8b8;

// The JPEG rows expect the format without alpha and the TGA rows the one with it. Each row becomes
// a test of its own.
const ShippedImage shippedImages[] = {
    {"sky_pos_x.jpg", 512, 512, opaque},       {"sky_neg_x.jpg", 512, 512, opaque},
    {"sky_pos_y.jpg", 512, 512, opaque},       {"sky_neg_y.jpg", 512, 512, opaque},
    {"sky_pos_z.jpg", 512, 512, opaque},       {"sky_neg_z.jpg", 512, 512, opaque},
    {"stars_pos_x.jpg", 512, 512, opaque},     {"stars_neg_x.jpg", 512, 512, opaque},
    {"stars_pos_y.jpg", 512, 512, opaque},     {"stars_neg_y.jpg", 512, 512, opaque},
    {"stars_pos_z.jpg", 512, 512, opaque},     {"stars_neg_z.jpg", 512, 512, opaque},
    {"surface_pluto.jpg", 512, 256, opaque},   {"surface_neptune.jpg", 512, 256, opaque},
    {"surface_uranus.jpg", 512, 256, opaque},  {"surface_saturn.jpg", 512, 256, opaque},
    {"surface_jupiter.jpg", 512, 256, opaque}, {"surface_mars.jpg", 512, 256, opaque},
    {"surface_earth.jpg", 512, 256, opaque},   {"surface_venus.jpg", 512, 256, opaque},
    {"surface_mercury.jpg", 512, 512, opaque}, {"planet_glow.tga", 128, 128, withAlpha},
    {"sun_glow.tga", 512, 512, withAlpha},     {"flare_circle.tga", 128, 128, withAlpha},
    {"flare_burst.tga", 512, 512, withAlpha},  {"dust.tga", 128, 128, withAlpha},
    {"ring.tga", 64, 64, withAlpha},           {"label_sun.tga", 512, 128, withAlpha},
    {"label_pluto.tga", 512, 128, withAlpha},   {"label_neptune.tga", 512, 128, withAlpha},
    {"label_uranus.tga", 512, 128, withAlpha},  {"label_saturn.tga", 512, 128, withAlpha},
    {"label_jupiter.tga", 512, 128, withAlpha}, {"label_mars.tga", 512, 128, withAlpha},
    {"label_earth.tga", 512, 128, withAlpha},   {"label_venus.tga", 512, 128, withAlpha},
    {"label_mercury.tga", 512, 128, withAlpha},
};

class ShippedImageTest : public testing::TestWithParam<ShippedImage> {};

TEST_P(ShippedImageTest, LoadsAtItsListedSizeAndFormat) {
#ifndef ORBIVANE_SHIPPED_IMAGES
    // Without the macro there is no folder to read from, so the tests are reported as skipped, not
    // as passed.
    GTEST_SKIP() << "built without the Windows tree's pictures";
#else
    const std::string path = std::string(ORBIVANE_SHIPPED_IMAGES) + "/" + GetParam().file;
    std::ifstream in(path, std::ios::binary);
    // Stops here on a file that cannot be opened; otherwise it would go on as empty data and look
    // like a decoding failure.
    ASSERT_TRUE(in) << path;
    // The stream buffer iterators copy every byte, including those that formatted input would skip
    // as white space.
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    RecordingDevice device;
    std::unique_ptr<Texture> texture;
    // Has to be an ASSERT, because the texture is dereferenced next and a failed load leaves none.
    ASSERT_EQ(createTextureFromFileInMemory(device, bytes.data(),
                                            static_cast<std::uint32_t>(bytes.size()), texture),
              result::ok);
    expectImageTexture(dynamic_cast<RecordingTexture&>(*texture).description(), GetParam().width,
                       GetParam().height, GetParam().format);
#endif
}

INSTANTIATE_TEST_SUITE_P(Resources, ShippedImageTest, testing::ValuesIn(shippedImages),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so sky_pos_x.jpg becomes sky_pos_x_jpg. Only the first dot
                             // is replaced, and a name without one would make replace throw.
                             std::string name = info.param.file;
                             name.replace(name.find('.'), 1, "_");
                             return name;
                         });

}  // namespace
}  // namespace gfx
