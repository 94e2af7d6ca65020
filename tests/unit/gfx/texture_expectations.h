#pragma once
#include <gtest/gtest.h>

#include "testing/recording_resources.h"

// What every texture made from an image is: the image's size, one level, no
// usage, the managed pool, and the format the image calls for.
inline void expectImageTexture(const gfx::TextureDescription& made, std::uint32_t width,
                               std::uint32_t height, std::uint32_t format) {
    EXPECT_EQ(made.width, width);
    EXPECT_EQ(made.height, height);
    EXPECT_EQ(made.levels, 1u);
    EXPECT_EQ(made.usage, 0u);
    EXPECT_EQ(made.format, format);
    EXPECT_EQ(made.pool, gfx::Pool::managed);
}
