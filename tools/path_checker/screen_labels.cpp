/*
 * Turns each body's name label into a screen rectangle, leaves out the unreadable ones and reduces
 * the rest to two flags for the frame.
 */
#include "screen_labels.h"

namespace pathcheck {

bool readableLabelRect(const PlanetRecord& record, int k, const ScreenView& view, ScreenRect& rect) {
    ScreenRect onScreen;
    // The quad is r high, which gives 768 r / z pixels, so a label stays readable up to a depth of
    // 96 r.
    return record.glowShown &&
           view.facingQuad(labelCentre(record, k), 2 * record.radius, record.radius / 2, rect) &&
           rect.height() >= readableLabelPixels && clipToScreen(rect, onScreen);
}

LabelFrame readableLabels(const SolarScene& scene, const ScreenView& view) {
    ScreenRect rects[body::count];
    bool shown[body::count];
    for (int k = 0; k < body::count; ++k) shown[k] = readableLabelRect(scene.planets()[k], k, view, rects[k]);
    LabelFrame frame;
    for (int a = 0; a < body::count; ++a) {
        if (!shown[a]) continue;
        frame.cut = frame.cut || cutByEdge(rects[a]);
        ScreenRect partA, partB;
        clipToScreen(rects[a], partA);
        for (int b = a + 1; b < body::count; ++b) {
            // Clipped parts are compared, so labels that overlap only off the screen do not clash.
            frame.clash = frame.clash || (shown[b] && clipToScreen(rects[b], partB) && overlaps(partA, partB));
        }
    }
    return frame;
}

}  // namespace pathcheck
