/*
 * Judges a grabbed window by its pixels alone. Each pixel is split into 8-bit red, green and blue,
 * and fixed thresholds sort it by brightness or colour. measure() counts such pixels in bands of
 * the window, then takes the planet's bounds from largestBlob() for its aspect and light balance.
 * measureTexts() works on its own, from two text colours.
 */
#include "picture_checks.h"

#include <algorithm>
#include <vector>

namespace {

int red(std::uint32_t p) { return int(p >> 16) & 0xFF; }
int green(std::uint32_t p) { return int(p >> 8) & 0xFF; }
int blue(std::uint32_t p) { return int(p) & 0xFF; }
int brightest(std::uint32_t p) { return std::max({red(p), green(p), blue(p)}); }
int darkest(std::uint32_t p) { return std::min({red(p), green(p), blue(p)}); }

bool yellow(std::uint32_t p) { return red(p) > 160 && green(p) > 160 && blue(p) < 90; }
bool cyan(std::uint32_t p) { return red(p) < 90 && green(p) > 160 && blue(p) > 160; }

// The spread between channels rejects white and grey at any brightness: (200, 200, 200) has spread
// 0, while (200, 120, 60) has 140 and passes.
bool saturated(std::uint32_t p) { return brightest(p) > 90 && brightest(p) - darkest(p) > 60; }

// The largest 4-connected set of strongly coloured pixels above the panel:
// the nearest planet.
struct Blob {
    int pixels = 0, left = 0, right = -1, top = 0, bottom = -1;
};

Blob largestBlob(const Picture& picture) {
    std::vector<char> seen(picture.pixels.size(), 0);
    std::vector<int> stack;
    Blob best;
    // A whole number of rows, so one index comparison keeps the fill above the panel: 320 rows at
    // height 480.
    const int abovePanel = picture.width * (picture.height * 2 / 3);
    for (int start = 0; start < abovePanel; ++start) {
        if (seen[start] || !saturated(picture.pixels[start])) continue;
        Blob blob{0, picture.width, -1, picture.height, -1};
        stack.assign(1, start);
        seen[start] = 1;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % picture.width, y = at / picture.width;
            ++blob.pixels;
            blob.left = std::min(blob.left, x);
            blob.right = std::max(blob.right, x);
            blob.top = std::min(blob.top, y);
            blob.bottom = std::max(blob.bottom, y);
            // -1 stands for no neighbour. Without the column tests, the pixel left of column 0
            // would be the last one of the row above.
            const int next[4] = {x > 0 ? at - 1 : -1, x + 1 < picture.width ? at + 1 : -1,
                                 y > 0 ? at - picture.width : -1,
                                 y + 1 < picture.height ? at + picture.width : -1};
            for (int n : next) {
                if (n < 0 || n >= abovePanel || seen[n] || !saturated(picture.pixels[n])) continue;
                // Marked when pushed, not when popped, or a pixel reached from two neighbours
                // could be stacked and counted twice.
                seen[n] = 1;
                stack.push_back(n);
            }
        }
        if (blob.pixels > best.pixels) best = blob;
    }
    return best;
}

}  // namespace

FlightMeasures measure(const Picture& picture) {
    FlightMeasures m;
    if (picture.width == 0) return m;
    int bright = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.at(x, y);
            if (brightest(p) > 120) ++bright;
            if (y < picture.height / 2 && darkest(p) > 190) ++m.labelPixels;
            if (y > picture.height * 3 / 4 && yellow(p)) ++m.panelPixels;
        }
    }
    m.starShare = double(bright) / (double(picture.width) * picture.height);
    const Blob planet = largestBlob(picture);
    m.planetPixels = planet.pixels;
    // The default blob has left 0 and right -1: no strong colour was found, and both ratios stay
    // 0.
    if (planet.right < planet.left) return m;
    m.planetAspect = double(planet.right - planet.left + 1) / double(planet.bottom - planet.top + 1);
    double halves[2] = {0, 0};
    const int middle = (planet.left + planet.right) / 2;
    for (int y = planet.top; y <= planet.bottom; ++y)
        for (int x = planet.left; x <= planet.right; ++x)
            if (saturated(picture.at(x, y))) halves[x > middle] += brightest(picture.at(x, y));
    // At least 1, because a patch one column wide leaves halves[1] at 0 and this is the divisor.
    const double low = std::max(1.0, std::min(halves[0], halves[1]));
    m.lightSides = std::max(halves[0], halves[1]) / low;
    return m;
}

TextMeasures measureTexts(const Picture& picture) {
    TextMeasures m;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.at(x, y);
            if (y >= picture.height / 2 && cyan(p)) {
                if (m.panelTop < 0) m.panelTop = y;
                m.panelBottom = y;
                // The -1 has to be tested for here, since min would keep it; max needs no such
                // test.
                m.panelLeft = m.panelLeft < 0 ? x : std::min(m.panelLeft, x);
                m.panelRight = std::max(m.panelRight, x);
            } else if (y < picture.height / 8 && x < picture.width / 3 && yellow(p)) {
                ++m.frameRatePixels;
                m.frameRateRight = std::max(m.frameRateRight, x);
                m.frameRateBottom = std::max(m.frameRateBottom, y);
            }
        }
    }
    return m;
}
