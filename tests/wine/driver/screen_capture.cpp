/*
 * Copies a rectangle of the screen into plain memory and then measures those pixels: how many pass
 * a test, how large their biggest connected patch is, and how far two shots differ. Measuring
 * works on the stored copy, so one shot can be examined repeatedly while the screen moves on. A
 * shot can also be written as a BMP for a person to look at, if the environment names a directory.
 * A failed capture stays an empty shot, for which the counts and shares come out as 0 and saving
 * returns "".
 */
#include "screen_capture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

Screenshot captureScreen(const RECT& rect) {
    Screenshot shot;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return shot;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, the order in which Screenshot::at
    // computes its index.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        // The old bitmap is kept because a bitmap must not be deleted while it is selected; it
        // goes back in before DeleteObject.
        HGDIOBJ previous = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY)) {
            // GDI may batch its calls, so the copy must be flushed before the program reads the
            // section's memory directly.
            GdiFlush();
            const auto* source = static_cast<const std::uint32_t*>(bits);
            // Rows of 32-bit pixels have no padding, so the section is one run of width * height
            // values. They are copied out because deleting the bitmap frees this memory.
            shot.pixels.assign(source, source + static_cast<std::size_t>(width) * height);
            // The top byte is not part of the colour; clearing it gives the 0x00RRGGBB form.
            for (std::uint32_t& pixel : shot.pixels) pixel &= 0x00ffffff;
            // Filled in only after a successful copy, so width 0 remains the mark of a failed
            // capture.
            shot.left = rect.left;
            shot.top = rect.top;
            shot.width = width;
            shot.height = height;
        }
        SelectObject(memory, previous);
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

namespace {

// The runner gives a Unix directory; Wine reaches it through drive Z:.
std::string viewingDirectory() {
    const char* directory = std::getenv("ORBIVANE_SHOT_DIR");
    if (!directory || !*directory) {
        return "";
    }
    // "/tmp/shots" becomes "Z:\tmp\shots"; a path without a leading slash only has its slashes
    // turned.
    std::string path = directory[0] == '/' ? std::string("Z:") + directory : directory;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Lowest byte first. With three bytes a pixel 0x00RRGGBB comes out as blue, green, red, the order
// of a 24-bit BMP.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::string saveForViewing(const Screenshot& shot, const char* name) {
    const std::string directory = viewingDirectory();
    if (directory.empty() || shot.width == 0) {
        return "";
    }
    // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes and gets 16, width 4
    // needs 12 and keeps 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(shot.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(shot.height);
    std::vector<std::uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
    putLittleEndian(file, 54 + imageBytes, 4);
    putLittleEndian(file, 0, 4);
    putLittleEndian(file, 54, 4);
    putLittleEndian(file, 40, 4);
    putLittleEndian(file, static_cast<std::uint32_t>(shot.width), 4);
    putLittleEndian(file, static_cast<std::uint32_t>(shot.height), 4);  // bottom-up
    putLittleEndian(file, 1, 2);
    putLittleEndian(file, 24, 2);
    for (int i = 0; i < 6; ++i) putLittleEndian(file, 0, 4);
    // A positive height in the header means the bottom row is stored first, so the rows are
    // written from the last to the first.
    for (int y = shot.height - 1; y >= 0; --y) {
        for (int x = 0; x < shot.width; ++x) putLittleEndian(file, shot.at(x, y), 3);
        for (std::uint32_t pad = static_cast<std::uint32_t>(shot.width) * 3; pad < rowBytes; ++pad) {
            file.push_back(0);
        }
    }
    const std::string path = directory + "\\" + name + ".bmp";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        return "";
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    std::fclose(out);
    return written ? path : "";
}

int countPixels(const Screenshot& shot, const RECT& region, const PixelTest& test) {
    // A region wholly outside the shot ends up with left >= right or top >= bottom, so the loops
    // do not run and the count is 0.
    const LONG left = std::max<LONG>(region.left, 0), top = std::max<LONG>(region.top, 0);
    const LONG right = std::min<LONG>(region.right, shot.width);
    const LONG bottom = std::min<LONG>(region.bottom, shot.height);
    int count = 0;
    for (LONG y = top; y < bottom; ++y) {
        for (LONG x = left; x < right; ++x) count += test(rgbOf(shot.at(x, y))) ? 1 : 0;
    }
    return count;
}

int countPixels(const Screenshot& shot, const PixelTest& test) {
    return countPixels(shot, RECT{0, 0, shot.width, shot.height}, test);
}

int largestPatch(const Screenshot& shot, const PixelTest& test) {
    const std::size_t count = shot.pixels.size();
    const auto width = static_cast<std::size_t>(shot.width);
    std::vector<char> open(count);
    // From here a set flag means "passes the test and belongs to no patch yet".
    for (std::size_t i = 0; i < count; ++i) open[i] = test(rgbOf(shot.pixels[i])) ? 1 : 0;
    std::vector<std::size_t> pending;
    int largest = 0;
    for (std::size_t start = 0; start < count; ++start) {
        if (!open[start]) {
            continue;
        }
        int size = 0;
        open[start] = 0;
        pending.assign(1, start);
        while (!pending.empty()) {
            const std::size_t i = pending.back();
            pending.pop_back();
            ++size;
            const std::size_t x = i % width;
            // A neighbour beyond the edge is replaced by i itself, whose flag is already cleared.
            // With width 4, pixel 4 has no left neighbour; i - 1 would be pixel 3, at the end of
            // the row above.
            const std::size_t neighbours[4] = {x > 0 ? i - 1 : i, x + 1 < width ? i + 1 : i,
                                               i >= width ? i - width : i,
                                               i + width < count ? i + width : i};
            for (std::size_t n : neighbours) {
                if (open[n]) {
                    // Cleared when pushed, not when popped, so that a pixel reached from two sides
                    // is counted once.
                    open[n] = 0;
                    pending.push_back(n);
                }
            }
        }
        largest = std::max(largest, size);
    }
    return largest;
}

double changedShare(const Screenshot& a, const Screenshot& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) {
        return 0;
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgb p = rgbOf(a.pixels[i]), q = rgbOf(b.pixels[i]);
        // The three channel differences are added: 8 + 8 + 8 = 24 is still unchanged, 9 + 8 + 8 =
        // 25 counts as changed.
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24 ? 1 : 0;
    }
    return static_cast<double>(changed) / static_cast<double>(a.pixels.size());
}
