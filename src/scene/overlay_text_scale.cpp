/*
 * Computes the text scale for a screen and applies it to pixel sizes.
 */
#include "scene/overlay_text_scale.h"

#include <algorithm>
#include <cmath>

namespace overlayText {

float scaleFor(TextSizing sizing, std::int32_t width, std::int32_t height) {
    if (sizing == TextSizing::fixedPixels || width <= 0 || height <= 0) return 1;
    const auto lines = static_cast<float>(height);
    // 300 lines give max(0.39, 0.83, 0.75) = 0.83; 1536 lines give 2.
    const float byHeight =
        std::max({lines / designHeight, std::min(1.0f, lines / fullHeight), smallestScale});
    // A width of 400 caps the scale at 0.96 x 400 / 480 = 0.8.
    const float widest = panelWidthShare * static_cast<float>(width) / widestPanelLine;
    return std::min(byHeight, widest);
}

std::uint32_t scaledPixels(std::uint32_t pixels, float scale) {
    const long scaled = std::lround(static_cast<float>(pixels) * scale);
    return static_cast<std::uint32_t>(std::max(1L, scaled));
}

}  // namespace overlayText
