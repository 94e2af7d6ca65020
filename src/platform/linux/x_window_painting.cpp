/*
 * Paints one window through a single graphics context. paintWindow() clips to the client area,
 * lets the painter call the fill, frame, text and exclusion methods, then lifts the clip and
 * flushes. The clip region and the context's foreground are shared state, so each drawing method
 * sets its own colour first. Measuring and drawing text run through the same line breaker, so the
 * measured height matches the lines drawn.
 */
#include <cstring>

#include "platform/linux/x_window_system.h"

// The painting half of XWindowSystem: what GDI does for the error box, in
// core X requests. A paint context is the window painted.
namespace {
constexpr unsigned long black = 0x000000;
constexpr unsigned long windowColour = 0xFFFFFF;

// XRectangle holds 16-bit fields. A negative size becomes 0 here, as it would otherwise wrap to a
// huge unsigned one.
XRectangle xRectangle(const Rect& rect) {
    return XRectangle{static_cast<short>(rect.left), static_cast<short>(rect.top),
                      static_cast<unsigned short>(rect.width() > 0 ? rect.width() : 0),
                      static_cast<unsigned short>(rect.height() > 0 ? rect.height() : 0)};
}
}  // namespace

void XWindowSystem::setClipToWindow(WindowHandle window) {
    Rect client;
    getClientRect(window, client);
    XRectangle whole = xRectangle(client);
    // The union with a region that stays empty replaces whatever clip_ held from the last paint.
    // Nothing may ever be added to empty_.
    XUnionRectWithRegion(&whole, empty_, clip_);
    XSetRegion(display_, gc_, clip_);
}

void XWindowSystem::paintWindow(WindowHandle window, WindowPainter& painter) {
    setClipToWindow(window);
    painter.paint(window);
    // The context is shared, so a clip left in place would also cut the next drawing made with it.
    XSetClipMask(display_, gc_, None);
    XFlush(display_);
}

void XWindowSystem::fillBlack(PaintContext context, const Rect& rect) {
    XSetForeground(display_, gc_, black);
    XFillRectangle(display_, context, gc_, rect.left, rect.top,
                   static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()));
}

void XWindowSystem::fillWindowColour(PaintContext context, const Rect& rect) {
    XSetForeground(display_, gc_, windowColour);
    XFillRectangle(display_, context, gc_, rect.left, rect.top,
                   static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()));
}

void XWindowSystem::frameBlack(PaintContext context, const Rect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    XSetForeground(display_, gc_, black);
    // XDrawRectangle covers one pixel more than the size it is given: a rectangle 10 wide is
    // passed as 9 and fills columns 0 to 9, staying inside rect.
    XDrawRectangle(display_, context, gc_, rect.left, rect.top,
                   static_cast<unsigned>(rect.width() - 1), static_cast<unsigned>(rect.height() - 1));
}

// Greedy word breaking at the width, as DrawText's DT_WORDBREAK does; a word
// wider than the line stands alone. Returns the height of all lines.
template <typename LineAction>
std::int32_t XWindowSystem::forEachLine(const char* text, std::int32_t width, LineAction action) {
    if (!font_) return 0;
    const std::int32_t lineHeight = font_->ascent + font_->descent;
    std::int32_t lines = 0;
    const char* line = text;
    // With glyphs 6 pixels wide and a width of 30, "aa bb cc" breaks after "aa bb" (30 fits, 48
    // does not) and "cc" becomes the second line. At a line height of 13 the result is 26. Empty
    // text gives 0.
    while (*line) {
        const char* end = line;
        const char* lastFit = nullptr;
        while (*end && *end != '\n') {
            const char* wordEnd = end;
            while (*wordEnd == ' ') ++wordEnd;
            while (*wordEnd && *wordEnd != ' ' && *wordEnd != '\n') ++wordEnd;
            // The first word is accepted unmeasured, so every pass moves forward even when that
            // word is too wide.
            if (lastFit && XTextWidth(font_, line, static_cast<int>(wordEnd - line)) > width) break;
            lastFit = wordEnd;
            end = wordEnd;
        }
        action(line, static_cast<int>(end - line), lines * lineHeight);
        ++lines;
        line = end;
        while (*line == ' ') ++line;
        // Only one newline is consumed, so two in a row give an empty line that still counts in
        // the height.
        if (*line == '\n') ++line;
    }
    return lines * lineHeight;
}

std::int32_t XWindowSystem::measureText(PaintContext, const char* text, const Rect& rect) {
    return forEachLine(text, rect.width(), [](const char*, int, std::int32_t) {});
}

void XWindowSystem::drawText(PaintContext context, const char* text, const Rect& rect) {
    XSetForeground(display_, gc_, black);
    forEachLine(text, rect.width(), [&](const char* line, int length, std::int32_t top) {
        const int lineWidth = XTextWidth(font_, line, length);
        // Centres the line: 30 pixels of text in a width of 100 start 35 in. XDrawString wants the
        // baseline, hence the ascent.
        XDrawString(display_, context, gc_, rect.left + (rect.width() - lineWidth) / 2,
                    rect.top + top + font_->ascent, line, length);
    });
}

void XWindowSystem::excludeClip(PaintContext, const Rect& rect) {
    XRectangle excluded = xRectangle(rect);
    XUnionRectWithRegion(&excluded, empty_, scratch_);
    // Exclusions add up until the next setClipToWindow(). The context has its own copy of the
    // clip, so the region must be set again after the change.
    XSubtractRegion(clip_, scratch_, clip_);
    XSetRegion(display_, gc_, clip_);
}
