/*
 * Draws one whole frame and its text overlays. renderScene sets the projection, clears the target
 * and opens the device scene, then takes the inverse view matrix the sprite passes share before it
 * runs them, from the sky to the text. Settings and the run mode choose the optional layers, and
 * the overlays are placed by the current screen's size or text scale.
 */
#include <cstdio>

#include "gfx/d3dx.h"
#include "scene/flight_saver.h"

namespace {

constexpr float nearPlane = 0.05f, farPlane = 3000.0f;
constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t frameRateYellow = 0xc8ffff00;
constexpr std::uint32_t titleGrey = 0xc8c8c8c8;
constexpr float panelLineStep = 25;

// A text over its black shadow; the shadow sits shadowDy below and to the
// side given by shadowDx.
void drawShadowed(TextFont* font, float x, float y, float shadowDx, float shadowDy,
                  std::uint32_t shadowColour, std::uint32_t colour, const char* text) {
    // Without a font no text is drawn. The shadow goes first so that the text covers it.
    if (!font) return;
    font->drawString(x + shadowDx, y + shadowDy, shadowColour, text, 0);
    font->drawString(x, y, colour, text, 0);
}

}  // namespace

Result FlightSaver::renderScene() {
    gfx::Device& device = *currentDevice();
    setProjection(nearPlane, farPlane);
    device.clear(gfx::ClearFlags::target | gfx::ClearFlags::zBuffer, black, 1.0f, 0);
    // A scene that fails to begin skips the frame, endScene included, and still reports ok.
    if (failed(device.beginScene())) return result::ok;

    gfx::matrixInverse(inverseView_, nullptr, scene_.flight().viewMatrix());
    const bool preview = runMode() == RunMode::Preview;
    drawSkyBox();
    drawGlows();
    drawPlanets();
    drawRings();
    drawFlares();
    // The preview leaves out names, info panel and frame rate, but keeps the dust.
    if (settings_.showNames && !preview) drawLabels();
    if (settings_.showDust) drawDust();
    if (scene_.ticker().enabled && !preview) drawInfoPanel();
    if (settings_.showFps && !preview) drawFrameRate();
    if (preview) drawPreviewTitle();
    device.endScene();
    return result::ok;
}

// The shadow's offset and the frame rate's margin grow with the texts.
void FlightSaver::drawInfoPanel() {
    const InfoTicker& ticker = scene_.ticker();
    // The intensity becomes the alpha byte, so it must stay within 0 to 255: 200 gives 0xc8000000.
    // With no colour bits this is also the shadow's black, which fades along with the text.
    const auto alpha = static_cast<std::uint32_t>(ticker.intensity) << 24;
    const FontColour& c = settings_.fontColour;
    const std::uint32_t colour = alpha | (std::uint32_t{c.red} << 16) |
                                 (std::uint32_t{c.green} << 8) | c.blue;
    const float x = 0.02f * static_cast<float>(current().overlayWidth);
    const float bottom = 0.95f * static_cast<float>(current().overlayHeight);
    const float scale = current().textScale;
    const float step = panelLineStep * scale;
    const auto shadow = static_cast<float>(overlayText::scaledPixels(1, scale));
    TextFont* font = current()[slot::infoPanelFont].font();
    // From the bottom up: the last line sits one step above the bottom.
    for (int line = InfoTicker::lineCount - 1; line >= 0; --line) {
        // At height 600 and scale 1 bottom is 570, so the last line is drawn at 545 and the one
        // before it at 520.
        const float y = bottom - step * static_cast<float>(InfoTicker::lineCount - line);
        // Moving the text right by the shadow's offset keeps the shadow itself on the margin x.
        drawShadowed(font, x + shadow, y, -shadow, shadow, alpha, colour, ticker.lines[line]);
    }
}

// The frame rate's shadow falls to the right, the other texts' to the left.
void FlightSaver::drawFrameRate() {
    // snprintf cuts a longer text to fit the 32-byte member and still ends it with a zero.
    std::snprintf(frameRateText_, sizeof frameRateText_, "%.02f fps",
                  static_cast<double>(framesPerSecond()));
    const float scale = current().textScale;
    const auto shadow = static_cast<float>(overlayText::scaledPixels(1, scale));
    drawShadowed(current()[slot::frameRateFont].font(), 2 * scale, 0, shadow, shadow, black,
                 frameRateYellow, frameRateText_);
}

void FlightSaver::drawPreviewTitle() {
    const float w = static_cast<float>(current().overlayWidth);
    const float h = static_cast<float>(current().overlayHeight);
    TextFont* font = current()[slot::titleFont].font();
    // The extra pixel cancels the shadow's -1: at width 100 the shadow starts at 17 and the text
    // at 18.
    drawShadowed(font, 0.17f * w + 1, 0.3f * h, -1, 1, black, titleGrey, "VANTOREL");
    drawShadowed(font, 0.07f * w + 1, 0.55f * h, -1, 1, black, titleGrey, "ORBIVANE");
}
