/*
 * Creates drawing surfaces on which GDI renders single characters into memory that the caller can
 * read as 32-bit pixels. createSurface builds the bitmap and the context, and the surface then
 * owns both. The bitmap enters the context only in selectFont, so that call must succeed before
 * draw can reach the pixels. After drawing, pixels gives the finished image.
 */
#include "platform/win32/gdi_glyph_rasterizer.h"

#include <new>

#include <windows.h>

namespace {

class GdiGlyphSurface : public GlyphSurface {
public:
    GdiGlyphSurface(HDC context, HBITMAP bitmap, const std::uint32_t* bits)
        : context_(context), bitmap_(bitmap), bits_(bits) {}

    // What the context held at the start goes back first, so nothing is
    // deleted while selected.
    ~GdiGlyphSurface() override {
        // Both old handles stay null until selectFont succeeds, so a surface that never got a font
        // has nothing to put back.
        if (oldBitmap_) SelectObject(context_, oldBitmap_);
        if (oldFont_) SelectObject(context_, oldFont_);
        DeleteObject(bitmap_);
        DeleteDC(context_);
        if (font_) DeleteObject(font_);
    }

    GdiGlyphSurface(const GdiGlyphSurface&) = delete;
    GdiGlyphSurface& operator=(const GdiGlyphSurface&) = delete;

    std::int32_t pixelsPerInchY() override { return GetDeviceCaps(context_, LOGPIXELSY); }

    bool selectFont(const GlyphFontRequest& font) override {
        font_ = CreateFontA(font.height, 0, 0, 0, font.weight, font.italic ? TRUE : FALSE, FALSE,
                            FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            ANTIALIASED_QUALITY, VARIABLE_PITCH, font.face);
        if (!font_) return false;
        oldBitmap_ = static_cast<HBITMAP>(SelectObject(context_, bitmap_));
        oldFont_ = static_cast<HFONT>(SelectObject(context_, font_));
        // White on black makes each colour channel hold the glyph's coverage: 0 outside, 255
        // inside and values between on smoothed edges.
        SetTextColor(context_, RGB(255, 255, 255));
        SetBkColor(context_, 0);
        SetTextAlign(context_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
        return true;
    }

    GlyphExtent measure(char character) override {
        SIZE size = {};
        GetTextExtentPoint32A(context_, &character, 1, &size);
        return {size.cx, size.cy};
    }

    void draw(char character, std::int32_t x, std::int32_t y) override {
        ExtTextOutA(context_, x, y, ETO_OPAQUE, nullptr, &character, 1, nullptr);
    }

    // The pointer refers to the bitmap's own memory, so it is valid only while this surface lives.
    const std::uint32_t* pixels() override {
        GdiFlush();  // GDI may batch drawing to a DIB section
        return bits_;
    }

private:
    HDC context_;
    HBITMAP bitmap_;
    const std::uint32_t* bits_;
    HFONT font_ = nullptr;
    HBITMAP oldBitmap_ = nullptr;
    HFONT oldFont_ = nullptr;
};

}  // namespace

std::unique_ptr<GlyphSurface> GdiGlyphRasterizer::createSurface(std::uint32_t width,
                                                                std::uint32_t height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    // A negative height stores the top row first, so pixel (x, y) is at index y * width + x; at 32
    // bits a pixel, rows need no padding.
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    HDC context = CreateCompatibleDC(nullptr);
    if (!context) {
        DeleteObject(bitmap);
        return nullptr;
    }
    SetMapMode(context, MM_TEXT);
    // Allocated without throwing: nothing may throw out of a binding.
    std::unique_ptr<GlyphSurface> surface(
        new (std::nothrow) GdiGlyphSurface(context, bitmap, static_cast<std::uint32_t*>(bits)));
    // A failed allocation leaves both handles without an owner, so they are released here;
    // otherwise the surface's destructor does it.
    if (!surface) {
        DeleteDC(context);
        DeleteObject(bitmap);
    }
    return surface;
}
