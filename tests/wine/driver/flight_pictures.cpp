#include "flight_pictures.h"

#include "message_pump.h"
#include "saver_windows.h"

#include <algorithm>

namespace {
constexpr DWORD firstFrameMilliseconds = 30000;
constexpr DWORD flightSettleMilliseconds = 2500;  // past the first frame-rate figure
}  // namespace

bool bright(const Rgb& p) { return std::max({p.r, p.g, p.b}) >= 110; }

bool dark(const Rgb& p) { return std::max({p.r, p.g, p.b}) < 40; }

// Its glow is yellower (green above 0.75 of red), the sky's haze grey or blue.
bool jupiterFace(const Rgb& p) { return p.r >= 40 && 10 * p.g <= 7 * p.r && 20 * p.b <= 9 * p.r; }

bool yellow(const Rgb& p) { return p.r >= 150 && p.g >= 150 && 2 * p.b < std::min(p.r, p.g); }

RECT shotRect(const Screenshot& shot, double left, double top, double right, double bottom) {
    return RECT{static_cast<LONG>(left * shot.width), static_cast<LONG>(top * shot.height),
                static_cast<LONG>(right * shot.width), static_cast<LONG>(bottom * shot.height)};
}

Screenshot settledShot(Report& report, const RECT& area) {
    Screenshot shot;
    const bool drawn = pollUntil(
        [&] {
            shot = captureScreen(area);
            return countPixels(shot, bright) >= 30 && countPixels(shot, dark) * 2 > shot.width * shot.height;
        },
        firstFrameMilliseconds);
    report.expect(drawn, "the flight appears in %s", describeRect(area).c_str());
    pumpMessagesFor(flightSettleMilliseconds);
    return captureScreen(area);
}

void keep(Report& report, const Screenshot& shot, const char* name) {
    const std::string path = saveForViewing(shot, name);
    if (!path.empty()) {
        report.note("picture %s", path.c_str());
    }
}
