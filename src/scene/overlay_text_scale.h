#pragma once
#include <cstdint>

// How large the panel and the frame rate are drawn. Their font heights, the
// panel's line step and the texts' places are pixels made for a screen of
// about 1024 x 768: the Windows saver keeps them so (`fixedPixels`), and a
// window of any size from a settings pane to a 4K screen scales them
// (`fitsScreen`):
//   - 1 from `fullHeight` to `designHeight` lines, as on Windows;
//   - above, with the height; below, with the height too, down to
//     `smallestScale`, the least that is still read easily;
//   - never so large that the panel's widest line would leave the screen.
// The preview's title is drawn as it is in either case.
enum class TextSizing : std::uint8_t { fixedPixels, fitsScreen };

namespace overlayText {
constexpr float designHeight = 768;
constexpr float fullHeight = 360;
constexpr float smallestScale = 0.75f;
// The widest line of planet facts at scale 1 (its 14-point font is 19 pixels
// at 96 dots per inch), with room for its shadow and for the rounding of the
// font's height, and the share of the width the panel may fill (its left
// margin is 2 %).
constexpr float widestPanelLine = 480;
constexpr float panelWidthShare = 0.96f;

float scaleFor(TextSizing sizing, std::int32_t width, std::int32_t height);
// A height or distance in pixels at the scale, at least one pixel.
std::uint32_t scaledPixels(std::uint32_t pixels, float scale);
}  // namespace overlayText
