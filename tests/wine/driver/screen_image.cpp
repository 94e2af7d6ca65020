/*
 * Makes pictures in memory, either from the screen or by drawing a message box, and compares,
 * crops, measures and saves them. Both sources end in fromContext, so captured and drawn pictures
 * share one layout with the top byte cleared, which lets sameWithin compare whole values. Reading
 * a pixel does no bounds check: rectangles given to cropped and sameWithin must lie inside the
 * pictures involved.
 */
#include "screen_image.h"

#include <cstdio>
#include <cstring>

namespace {

// Used for the bitmap section, for GetDIBits and for the saved file, so all three agree that rows
// run from the top; the negative height says so.
BITMAPINFO topDownInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A memory context with a fresh 32-bit picture selected; released with it.
class PictureContext {
public:
    PictureContext(int width, int height) {
        context_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info = topDownInfo(width, height);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(context_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // SelectObject returns the bitmap the new context started with, which the destructor has
        // to put back.
        previous_ = SelectObject(context_, bitmap_);
    }
    ~PictureContext() {
        // The order matters: the picture must be out of the context before it can be deleted.
        SelectObject(context_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(context_);
    }
    // A copy would hold the same handles and delete them a second time.
    PictureContext(const PictureContext&) = delete;
    PictureContext& operator=(const PictureContext&) = delete;
    HDC context() const { return context_; }

private:
    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace

ScreenImage ScreenImage::fromContext(HDC context, int left, int top, int width, int height) {
    // The source may be the screen or a memory context. Copying into a bitmap of our own first
    // gives GetDIBits a bitmap of exactly the wanted size.
    PictureContext copy(width, height);
    BitBlt(copy.context(), 0, 0, width, height, context, left, top, SRCCOPY);
    GdiFlush();
    ScreenImage image(width, height);
    BITMAPINFO info = topDownInfo(width, height);
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(copy.context(), OBJ_BITMAP));
    GetDIBits(copy.context(), bitmap, 0, height, image.pixels_.data(), &info, DIB_RGB_COLORS);
    for (std::uint32_t& pixel : image.pixels_) {
        // Without this a black pixel could carry a nonzero top byte and count as not black in
        // nonBlackBounds.
        pixel &= 0x00FFFFFF;
    }
    return image;
}

ScreenImage ScreenImage::capture(const RECT& area) {
    HDC screen = GetDC(nullptr);
    ScreenImage image = fromContext(screen, area.left, area.top, area.right - area.left,
                                    area.bottom - area.top);
    ReleaseDC(nullptr, screen);
    return image;
}

ScreenImage ScreenImage::renderMessageBox(int width, int height, const RECT& box, const char* text) {
    PictureContext picture(width, height);
    HDC context = picture.context();
    const RECT all{0, 0, width, height};
    FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // FillRect takes a system colour index plus one in place of a brush handle.
    FillRect(context, &box, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    FrameRect(context, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // DT_CALCRECT draws nothing but changes the rectangle it is given, so the measuring works on a
    // copy of the box.
    RECT measured = box;
    const int textHeight = DrawTextA(context, text, -1, &measured, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
    RECT lines = box;
    // DT_VCENTER works only for a single line, so wrapped text is centred by hand. A box from 100
    // to 200 with text 40 high starts at (300 - 40) / 2 = 130, leaving 30 above and below.
    lines.top = (box.top + box.bottom - textHeight) / 2;
    DrawTextA(context, text, -1, &lines, DT_CENTER | DT_WORDBREAK);
    return fromContext(context, 0, 0, width, height);
}

ScreenImage ScreenImage::cropped(const RECT& area) const {
    ScreenImage part(area.right - area.left, area.bottom - area.top);
    for (int y = 0; y < part.height_; ++y) {
        for (int x = 0; x < part.width_; ++x) {
            part.pixels_[static_cast<std::size_t>(y) * part.width_ + x] = at(area.left + x, area.top + y);
        }
    }
    return part;
}

RECT ScreenImage::nonBlackBounds() const {
    // Starts inside out, so the first pixel found sets all four sides. Right and bottom are one
    // past the pixel: a lone pixel at (3, 2) gives {3, 2, 4, 3}.
    RECT bounds{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) != 0) {
                bounds.left = x < bounds.left ? x : bounds.left;
                bounds.top = y < bounds.top ? y : bounds.top;
                bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
                bounds.bottom = y + 1 > bounds.bottom ? y + 1 : bounds.bottom;
            }
        }
    }
    // Any pixel found makes right at least 1, so 0 means that the picture is all black.
    return bounds.right == 0 ? RECT{} : bounds;
}

bool ScreenImage::sameWithin(const ScreenImage& other, const RECT& area) const {
    // An empty area has nothing to compare and counts as the same.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (at(x, y) != other.at(x, y)) {
                return false;
            }
        }
    }
    return true;
}

bool ScreenImage::saveBitmap(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const DWORD pixelBytes = static_cast<DWORD>(pixels_.size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof header + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + pixelBytes;
    // The negative height goes into the file too, so the rows can be written as they lie in
    // memory.
    const BITMAPINFO info = topDownInfo(width_, height_);
    const bool written = std::fwrite(&header, sizeof header, 1, file) == 1 &&
                         std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file) == 1 &&
                         std::fwrite(pixels_.data(), pixelBytes, 1, file) == 1;
    // fclose comes first in the condition so that the file is closed even after a failed write.
    // Its own result counts because buffered data may reach the disk only then.
    return std::fclose(file) == 0 && written;
}
