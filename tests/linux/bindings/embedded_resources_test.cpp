/*
 * Checks the resources and strings that are linked into the program against the files they were
 * built from. Samples are looked up by type and id and compared byte for byte with the file on
 * disk, and lookups that mix up type and id must fail. The other tests walk the raw tables to
 * count the entries and to find two strings by id.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/linux/embedded_resource_library.h"
#include "resource_ids.h"

namespace {

// A file that cannot be opened gives an empty vector, which the caller has to reject.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Expected {
    const char* type;
    int id;
    std::string file;
};

// The type is only a lookup key: pictures are filed under "DDS" although the files are JPEG and
// TGA.
const Expected samples[] = {
    {"CAM", IDR_CAMERA_QUICK_TRAVEL, ORBIVANE_CAMERA_DIR "/quick_travel.cam"},
    {"CAM", IDR_CAMERA_PLANET_JUMPING, ORBIVANE_CAMERA_DIR "/planet_jumping.cam"},
    {"DDS", IDR_SKY_NEG_Z, ORBIVANE_GENERATED_IMAGES "/sky_neg_z.jpg"},
    {"DDS", IDR_SURFACE_EARTH, ORBIVANE_GENERATED_IMAGES "/surface_earth.jpg"},
    {"DDS", IDR_PLANET_GLOW, ORBIVANE_GENERATED_IMAGES "/planet_glow.tga"},
};

TEST(EmbeddedResources, HoldTheBuiltFilesUnderTheirTypesAndIds) {
    EmbeddedResourceLibrary library(embeddedResources());
    for (const Expected& expected : samples) {
        SCOPED_TRACE(expected.file);
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(library.find(expected.type, expected.id, data, size));
        const std::vector<std::uint8_t> bytes = fileBytes(expected.file);
        ASSERT_FALSE(bytes.empty());
        // The sizes have to agree first, because memcmp reads that many bytes from both sides.
        ASSERT_EQ(size, bytes.size());
        EXPECT_EQ(0, std::memcmp(data, bytes.data(), size));
    }
}

TEST(EmbeddedResources, FindNothingUnderAnotherTypeOrId) {
    EmbeddedResourceLibrary library(embeddedResources());
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // This id exists, but under "DDS", so a lookup that ignored the type would wrongly succeed.
    EXPECT_FALSE(library.find("CAM", IDR_SURFACE_EARTH, data, size));
    EXPECT_FALSE(library.find("DDS", 9999, data, size));
}

TEST(EmbeddedResources, CarryEveryPictureAndPathTheSaverLoads) {
    int pictures = 0;
    int paths = 0;
    const EmbeddedTable<EmbeddedResource> table = embeddedResources();
    for (std::size_t i = 0; i < table.count; ++i) {
        // Every entry must hold at least one byte.
        EXPECT_LT(table.entries[i].begin, table.entries[i].end) << table.entries[i].id;
        // The comparison adds 1 for a match and 0 otherwise.
        pictures += std::strcmp(table.entries[i].type, "DDS") == 0;
        paths += std::strcmp(table.entries[i].type, "CAM") == 0;
    }
    EXPECT_EQ(paths, 5);
    // Two skies of six faces, nine surfaces, six sprites and rings, ten labels.
    EXPECT_EQ(pictures, 12 + 9 + 6 + 10);
}

TEST(EmbeddedStrings, HoldTheStringTable) {
    const EmbeddedTable<EmbeddedString> table = embeddedStrings();
    const char* title = nullptr;
    const char* noDirect3D = nullptr;
    for (std::size_t i = 0; i < table.count; ++i) {
        if (table.entries[i].id == IDS_TITLE) title = table.entries[i].text;
        if (table.entries[i].id == IDS_ERROR_NO_DIRECT3D) noDirect3D = table.entries[i].text;
    }
    // A pointer is still null if no entry had the id, so this comes before the text is read.
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "Orbivane Screensaver");
    ASSERT_NE(noDirect3D, nullptr);
    // rfind with position 0 can match only at the start, so this checks the first sentence and
    // leaves the rest of the message open.
    EXPECT_EQ(std::string(noDirect3D).rfind("Direct3D 8.0 could not be initialized.", 0), 0u);
}

}  // namespace
