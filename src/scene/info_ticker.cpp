/*
 * Runs the typed information text as a small state machine driven by time and camera position.
 * Each update first advances the current run and then checks distances, so the typing step acts on
 * what the previous update's check found. The count of characters since the run began chooses the
 * visible text and, once the camera is away, also drives the fade. proximityStep starts a run;
 * resetStep ends it and readies the state for the next.
 */
#include "scene/info_ticker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gfx/vector_math.h"
#include "core/bounded_text.h"

namespace {

constexpr float charactersPerSecond = 50;
constexpr float nearRadii = 8;

// Truncates toward zero; values beyond the 32-bit range saturate instead of
// being undefined.
std::int32_t truncatedCount(double characters) {
    constexpr double twoToThe31 = 2147483648.0;
    if (std::isnan(characters)) return 0;
    if (characters >= twoToThe31) return std::numeric_limits<std::int32_t>::max();
    if (characters < -twoToThe31) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(characters);
}

}  // namespace

void InfoTicker::resetInfoTicker(bool enable) {
    enabled = enable;
    active = false;
    fadeReference = 9999;
    fading = false;
    fadeReferencePending = true;
    nearBody = false;
    newBody = false;
    currentBody = 0;
}

void InfoTicker::updateInfoTicker(double appTime, const gfx::Vector3& eye,
                                  const std::array<PlanetRecord, body::count>& planets) {
    if (!enabled) return;
    if (active && currentBody >= 0 && currentBody < body::count) {
        typingStep(appTime, planets[currentBody]);
    }
    proximityStep(eye, planets);
}

void InfoTicker::typingStep(double appTime, const PlanetRecord& record) {
    if (!started) {
        startTime = appTime;
        started = true;
    }
    const std::int32_t count = truncatedCount((appTime - startTime) * charactersPerSecond);
    // Half a second into a run the count is 25. Text and fade follow from the count, so nothing is
    // redone until it changes.
    if (count == typedCount) return;
    typedCount = count;
    fillLines(record);
    fadeStep();
    resetStep();
}

// The lines up to the one being typed are whole, that one ends in the cursor,
// the rest are empty; all counts are compared unsigned.
void InfoTicker::fillLines(const PlanetRecord& record) {
    // A negative count becomes a huge unsigned one, so every line is shown whole.
    const std::uint32_t typed = static_cast<std::uint32_t>(typedCount);
    std::uint32_t before = 0;  // characters of the lines above the current one
    bool typing = false;       // a line above already holds the cursor
    for (int line = 0; line < lineCount; ++line) {
        const char* source = record.infoLines[line];
        const std::uint32_t end = before + static_cast<std::uint32_t>(
                                               bounded::textLength(source, lineCapacity));
        if (typing) {
            lines[line][0] = 0;
        } else if (typed <= end) {
            // With lines of 10 and 20 characters and 25 typed, the first is whole and the second
            // shows 15 and the cursor.
            bounded::copyPrefix(lines[line], source, typed - before, "_");
            if (line == 0) intensity = fullIntensity;
            typing = true;
        } else {
            bounded::copyPrefix(lines[line], source, lineCapacity);
        }
        before = end;
    }
}

void InfoTicker::fadeStep() {
    if (nearBody || newBody) return;
    fading = true;
    if (fadeReferencePending) {
        fadeReference = typedCount;
        fadeReferencePending = false;
    }
    // Wide arithmetic: the difference of two 32-bit counts cannot overflow.
    const std::int64_t faded =
        static_cast<std::int64_t>(fadeReference) - typedCount + fullIntensity;
    // The count goes on rising after the text is complete and so serves as the fade clock: with a
    // reference of 300, a count of 350 gives 150 and 500 gives 0, four seconds after the fade
    // began.
    intensity = static_cast<std::int32_t>(std::clamp<std::int64_t>(faded, 0, fullIntensity));
}

void InfoTicker::resetStep() {
    if (!((fading && intensity == 0) || newBody)) return;
    typedCount = 0;
    for (auto& line : lines) bounded::copyText(line, " ");
    active = false;
    started = false;
    fading = false;
    fadeReferencePending = true;
}

void InfoTicker::proximityStep(const gfx::Vector3& eye,
                               const std::array<PlanetRecord, body::count>& planets) {
    nearBody = false;
    newBody = false;
    for (int i = 0; i < body::count; ++i) {
        const bool within = gfx::distance(eye, planets[i].position) < nearRadii * planets[i].radius;
        if (!within) continue;
        const std::int32_t previous = currentBody;
        currentBody = i;
        nearBody = true;
        // Coming back to the body that is still current starts no run; another must have been
        // current in between. The Sun becomes current without a run. Where ranges overlap, the
        // later record ends up current.
        if (previous != i && i != body::sun) {
            active = true;
            newBody = true;
        }
    }
}
