/*
 * Captures the saver's flight from the screen and measures it by colour. settledPicture waits
 * until a frame looks drawn and returns a later capture. The colour tests sort single pixels, and
 * countPixels and largestPatch apply such a test to a picture to get an amount or the size of a
 * connected area. changedShare compares two pictures for movement.
 */
#include "flight_pictures.h"

#include "message_pump.h"
#include "saver_windows.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr DWORD firstFrameMilliseconds = 30000;
constexpr DWORD flightSettleMilliseconds = 2500;  // past the first frame-rate figure

// A pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xff8040 becomes 255,
// 128, 64.
Rgb rgbAt(const ScreenImage& picture, int x, int y) {
    const std::uint32_t pixel = picture.at(x, y);
    return Rgb{static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
               static_cast<int>(pixel & 0xff)};
}

}  // namespace

bool bright(const Rgb& p) { return std::max({p.r, p.g, p.b}) >= 110; }

// Pixels whose strongest channel is from 40 to 109 are neither dark nor bright.
bool dark(const Rgb& p) { return std::max({p.r, p.g, p.b}) < 40; }

// Its glow is yellower (green above 0.75 of red), the sky's haze grey or blue.
bool jupiterFace(const Rgb& p) { return p.r >= 40 && 10 * p.g <= 7 * p.r && 20 * p.b <= 9 * p.r; }

// Blue must stay below half the weaker of red and green: 200, 180, 80 passes, as 160 is less than
// 180.
bool yellow(const Rgb& p) { return p.r >= 150 && p.g >= 150 && 2 * p.b < std::min(p.r, p.g); }

bool lightGrey(const Rgb& p) {
    const int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
    return high >= 130 && high - low <= 30;
}

// The edges are shares of the picture's size, cut to whole pixels: a left of 0.25 in a picture 640
// wide gives 160.
RECT pictureRect(const ScreenImage& picture, double left, double top, double right,
                 double bottom) {
    return RECT{static_cast<LONG>(left * picture.width()), static_cast<LONG>(top * picture.height()),
                static_cast<LONG>(right * picture.width()),
                static_cast<LONG>(bottom * picture.height())};
}

int countPixels(const ScreenImage& picture, const RECT& region, const PixelTest& test) {
    // The region is clipped to the picture, so parts outside it are not read. Its right and bottom
    // edges are exclusive.
    const int right = std::min<int>(region.right, picture.width());
    const int bottom = std::min<int>(region.bottom, picture.height());
    int count = 0;
    for (int y = std::max<int>(region.top, 0); y < bottom; ++y) {
        for (int x = std::max<int>(region.left, 0); x < right; ++x) {
            count += test(rgbAt(picture, x, y)) ? 1 : 0;
        }
    }
    return count;
}

int countPixels(const ScreenImage& picture, const PixelTest& test) {
    return countPixels(picture, RECT{0, 0, picture.width(), picture.height()}, test);
}

// Flood fill over pixels that touch by a side, not by a corner. It uses its own stack instead of
// recursion, so a large patch cannot exhaust the call stack.
int largestPatch(const ScreenImage& picture, const PixelTest& test) {
    const auto width = static_cast<std::size_t>(picture.width());
    const std::size_t count = width * static_cast<std::size_t>(picture.height());
    std::vector<char> open(count);
    for (std::size_t i = 0; i < count; ++i) {
        open[i] = test(rgbAt(picture, static_cast<int>(i % width), static_cast<int>(i / width)));
    }
    std::vector<std::size_t> pending;
    int largest = 0;
    for (std::size_t start = 0; start < count; ++start) {
        if (!open[start]) {
            continue;
        }
        int size = 0;
        // A pixel is closed when it is put on the stack, not when it is taken off, so it is
        // counted once even if several neighbours reach it.
        open[start] = 0;
        pending.assign(1, start);
        while (!pending.empty()) {
            const std::size_t i = pending.back();
            pending.pop_back();
            ++size;
            const std::size_t x = i % width;
            // A neighbour beyond the edge is replaced by the pixel itself, which is already closed
            // and so ignored. At width 10, pixel 9 would otherwise continue into pixel 10, the
            // start of the next row.
            const std::size_t neighbours[4] = {x > 0 ? i - 1 : i, x + 1 < width ? i + 1 : i,
                                               i >= width ? i - width : i,
                                               i + width < count ? i + width : i};
            for (std::size_t n : neighbours) {
                if (open[n]) {
                    open[n] = 0;
                    pending.push_back(n);
                }
            }
        }
        largest = std::max(largest, size);
    }
    return largest;
}

double changedShare(const ScreenImage& a, const ScreenImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.width() == 0) {
        return 0;
    }
    long changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgb p = rgbAt(a, x, y), q = rgbAt(b, x, y);
            // The three channel differences are added up: 8 in each makes 24 and does not count, 9
            // in each makes 27 and does.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
}

ScreenImage settledPicture(Report& report, const RECT& area) {
    const bool drawn = pollUntil(
        [&] {
            const ScreenImage picture = ScreenImage::capture(area);
            // A drawn frame has at least 30 bright pixels while more than half of it is dark,
            // which neither a black window nor a mostly light desktop meets.
            return countPixels(picture, bright) >= 30 &&
                   2 * countPixels(picture, dark) > picture.width() * picture.height();
        },
        firstFrameMilliseconds);
    report.expect(drawn, "the flight appears in %s", describeRect(area).c_str());
    // The wait and the final capture happen even if no flight appeared, so the caller gets a
    // picture either way.
    pumpMessagesFor(flightSettleMilliseconds);
    return ScreenImage::capture(area);
}

void keep(Report& report, const ScreenImage& picture, const char* name) {
    const std::string file = std::string(name) + ".bmp";
    if (picture.saveBitmap(file)) {
        report.note("picture %s", file.c_str());
    }
}
