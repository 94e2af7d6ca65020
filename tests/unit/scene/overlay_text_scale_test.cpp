#include <gtest/gtest.h>

#include "scene/overlay_text_scale.h"

namespace {

struct ScaleCase {
    TextSizing sizing;
    std::int32_t width, height;
    float scale;
};

TEST(OverlayTextScale, GrowsWithTheScreenAndFitsItsWidth) {
    const ScaleCase cases[] = {
        {TextSizing::fixedPixels, 3840, 2160, 1},
        {TextSizing::fixedPixels, 474, 266, 1},
        {TextSizing::fitsScreen, 1024, 768, 1},
        {TextSizing::fitsScreen, 640, 480, 1},
        {TextSizing::fitsScreen, 800, 360, 1},
        {TextSizing::fitsScreen, 1920, 1080, 1080.0f / 768},
        {TextSizing::fitsScreen, 3840, 2160, 2160.0f / 768},
        // Settings panes: smaller with them, no smaller than still reads easily.
        {TextSizing::fitsScreen, 636, 357, 357.0f / 360},
        {TextSizing::fitsScreen, 600, 300, 300.0f / 360},
        {TextSizing::fitsScreen, 474, 266, 0.75f},
        {TextSizing::fitsScreen, 400, 300, 0.96f * 400 / 480},
        {TextSizing::fitsScreen, 320, 240, 0.96f * 320 / 480},
        // Tall and narrow: the width decides.
        {TextSizing::fitsScreen, 400, 2000, 0.96f * 400 / 480},
        {TextSizing::fitsScreen, 152, 112, 0.96f * 152 / 480},
        {TextSizing::fitsScreen, 0, 0, 1},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_FLOAT_EQ(overlayText::scaleFor(c.sizing, c.width, c.height), c.scale);
    }
}

// From a settings pane to a 4K screen, the panel's widest line and its five
// lines over the frame rate stay inside the screen.
TEST(OverlayTextScale, ThePanelFitsEveryScreenFromAPaneTo4K) {
    for (std::int32_t width = 320; width <= 3840; width += 37) {
        for (std::int32_t height = 240; height <= 2160; height += 29) {
            const float s = overlayText::scaleFor(TextSizing::fitsScreen, width, height);
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            // Within half a pixel: the last one may be just filled.
            ASSERT_LE(0.02f * width + overlayText::widestPanelLine * s, 0.98f * width + 0.5f);
            ASSERT_LE(12 * s + 5 * 25 * s, 0.95f * height);
        }
    }
}

TEST(OverlayTextScale, ScaledPixelsAreWholeAndAtLeastOne) {
    EXPECT_EQ(overlayText::scaledPixels(14, 1), 14u);
    EXPECT_EQ(overlayText::scaledPixels(14, 0.75f), 11u);
    EXPECT_EQ(overlayText::scaledPixels(14, 2.8125f), 39u);
    EXPECT_EQ(overlayText::scaledPixels(1, 0.1f), 1u);
}

}  // namespace
