#include "path_composition_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "gfx/vector_math.h"
#include "scene_run.h"
#include "screen_view.h"

namespace pathcheck {
namespace {

// What the figures measure.
constexpr float nearRadii = 8;          // the ticker's near zone: the planet is visited
constexpr float visitRadii = 12;        // the disc a sixth of the screen height or more: the subject
constexpr float fullFlareScale = 1;     // of sqrt 2 at most: the flare at 70 % of its size or more
constexpr float middleShare = 0.5f;     // the middle half of the screen, each way
constexpr float readableLabelPixels = 8;  // label height; its letters are about half of it
constexpr float stillPixels = 2;        // movement a viewer does not see
constexpr float spinRate = 1.0f / 6;    // radians per second, every planet
constexpr float pixelsPerRadian = screenHeight;  // near the centre of the screen

// A visit: the eye within visitRadii of a planet, coming within its near zone.
struct VisitTally {
    bool inside = false, near = false;
    double start = 0;
    long frames = 0, seen = 0, litSeen = 0, whole = 0;
};

// One body's place on the screen in the frame a still stretch began.
struct BodyPlace {
    bool seen = false;
    float x = 0, y = 0, radius = 0;  // pixels
};

class CompositionRun {
public:
    CompositionRun(float factor, CompositionFigures& figures) : factor_(factor), figures_(figures) {}

    void measure(const SolarScene& scene, double time) {
        const ScreenView view(scene.flight().eyePosition(), scene.flight().lookAtPoint());
        ++frames_;
        tallyVisits(scene, view, time);
        if (fullFlareInMiddle(scene, view)) ++flareFrames_;
        tallyLabels(scene, view);
        tallyStillness(scene, view, time);
        tallyPanel(scene, view);
    }

    void finish() {
        for (int i = body::sun + 1; i < body::count; ++i) closeVisit(i);
        closeStill();
        const float frames = static_cast<float>(std::max(1L, frames_));
        figures_.flareShare = std::max(figures_.flareShare, flareFrames_ / frames);
        figures_.labelClashShare = std::max(figures_.labelClashShare, clashFrames_ / frames);
        figures_.labelCutShare = std::max(figures_.labelCutShare, cutFrames_ / frames);
        if (panelFrames_ > 0) {
            const float share = static_cast<float>(panelSeen_) / static_cast<float>(panelFrames_);
            if (share < figures_.panelShare) {
                figures_.panelShare = share;
                figures_.panelFactor = factor_;
            }
        }
    }

private:
    void tallyVisits(const SolarScene& scene, const ScreenView& view, double time) {
        const gfx::Vector3& sun = scene.planets()[body::sun].position;
        for (int i = body::sun + 1; i < body::count; ++i) {
            const PlanetRecord& planet = scene.planets()[i];
            const float d = gfx::distance(view.eye(), planet.position);
            VisitTally& visit = visits_[i];
            if (d >= visitRadii * planet.radius) {
                closeVisit(i);
                continue;
            }
            if (!visit.inside) visit = VisitTally{true, false, time};
            visit.near = visit.near || d < nearRadii * planet.radius;
            ++visit.frames;
            if (view.sphereWhole(planet.position, planet.radius)) ++visit.whole;
            if (!view.sphereSeen(planet.position, planet.radius)) continue;
            ++visit.seen;
            if (gfx::dot(sun - planet.position, view.eye() - planet.position) > 0) ++visit.litSeen;
        }
    }

    void closeVisit(int i) {
        VisitTally& visit = visits_[i];
        if (!visit.inside) return;
        visit.inside = false;
        if (!visit.near) return;
        const float lit = visit.seen > 0 ? static_cast<float>(visit.litSeen) / visit.seen : 0;
        const float whole = static_cast<float>(visit.whole) / static_cast<float>(visit.frames);
        const float start = static_cast<float>(visit.start / factor_);
        if (factor_ == 1) figures_.visits.push_back({i, start, lit, whole});
        if (lit < figures_.lit.share) figures_.lit = {lit, i, start};
        if (whole < figures_.whole.share) figures_.whole = {whole, i, start};
    }

    static bool fullFlareInMiddle(const SolarScene& scene, const ScreenView& view) {
        if (!scene.flareVisible()) return false;
        const FlareElement& sunFlare = scene.flare()[0];
        if (sunFlare.placedSize < fullFlareScale * sunFlare.sizeFactor) return false;
        float x, y;
        view.project(scene.planets()[body::sun].position, x, y);
        return std::fabs(x - screenWidth / 2) <= middleShare * screenWidth / 2 &&
               std::fabs(y - screenHeight / 2) <= middleShare * screenHeight / 2;
    }

    // The label pass's placement: 4r by r, lifted a third of the Sun's glow or 1.25 planet
    // glows. A label counts when it is readable and some of it is on the screen.
    static bool labelRect(const PlanetRecord& record, int k, const ScreenView& view,
                          ScreenRect& rect) {
        const float lift = record.glowSize / (k == body::sun ? 3.0f : 0.8f);
        const gfx::Vector3 at{record.position.x, record.position.y + lift, record.position.z};
        ScreenRect onScreen;
        return record.glowShown && view.facingQuad(at, 2 * record.radius, record.radius / 2, rect) &&
               rect.height() >= readableLabelPixels && clipToScreen(rect, onScreen);
    }

    void tallyLabels(const SolarScene& scene, const ScreenView& view) {
        ScreenRect rects[body::count];
        bool shown[body::count];
        for (int k = 0; k < body::count; ++k) shown[k] = labelRect(scene.planets()[k], k, view, rects[k]);
        bool clash = false, cut = false;
        for (int a = 0; a < body::count; ++a) {
            if (!shown[a]) continue;
            cut = cut || cutByEdge(rects[a]);
            ScreenRect partA, partB;
            clipToScreen(rects[a], partA);
            for (int b = a + 1; b < body::count; ++b) {
                clash = clash || (shown[b] && clipToScreen(rects[b], partB) && overlaps(partA, partB));
            }
        }
        if (clash) ++clashFrames_;
        if (cut) ++cutFrames_;
    }

    static BodyPlace placeOf(const PlanetRecord& planet, const ScreenView& view) {
        BodyPlace place;
        place.seen = view.sphereSeen(planet.position, planet.radius);
        if (!place.seen) return place;
        view.project(planet.position, place.x, place.y);
        place.radius = pixelsPerRadian * planet.radius / view.depth(planet.position);
        return place;
    }

    // Pixels anything on screen has moved since the still stretch began: the
    // stars as the view turns, every body and its size, a planet's surface as it spins.
    float movedSinceStill(const SolarScene& scene, const ScreenView& view, double time) const {
        float moved = pixelsPerRadian * view.turnFrom(stillView_);
        const auto spin = static_cast<float>((time - stillStart_) * spinRate);
        for (int i = 0; i < body::count; ++i) {
            const BodyPlace now = placeOf(scene.planets()[i], view);
            const BodyPlace& then = stillPlaces_[i];
            if (now.seen != then.seen) return stillPixels + 1;
            if (!now.seen) continue;
            moved = std::max({moved, std::hypot(now.x - then.x, now.y - then.y),
                              std::fabs(now.radius - then.radius),
                              i == body::sun ? 0.0f : now.radius * spin});
        }
        return moved;
    }

    void tallyStillness(const SolarScene& scene, const ScreenView& view, double time) {
        if (haveStill_ && movedSinceStill(scene, view, time) <= stillPixels) {
            lastStillTime_ = time;
            return;
        }
        closeStill();
        haveStill_ = true;
        stillView_ = view;
        stillStart_ = lastStillTime_ = time;
        for (int i = 0; i < body::count; ++i) stillPlaces_[i] = placeOf(scene.planets()[i], view);
    }

    void closeStill() {
        if (!haveStill_) return;
        const auto seconds = static_cast<float>(lastStillTime_ - stillStart_);
        if (seconds > figures_.longestStill) {
            figures_.longestStill = seconds;
            figures_.stillTime = static_cast<float>(stillStart_ / factor_);
            figures_.stillFactor = factor_;
        }
    }

    static bool panelShows(const InfoTicker& ticker) {
        if (!ticker.enabled || ticker.intensity <= 0) return false;
        for (const auto& line : ticker.lines) {
            if (line[0] != '\0' && std::strcmp(line, " ") != 0) return true;
        }
        return false;
    }

    void tallyPanel(const SolarScene& scene, const ScreenView& view) {
        const InfoTicker& ticker = scene.ticker();
        if (!panelShows(ticker)) return;
        ++panelFrames_;
        const PlanetRecord& planet = scene.planets()[ticker.currentBody];
        if (view.sphereSeen(planet.position, planet.radius)) ++panelSeen_;
    }

    float factor_;
    CompositionFigures& figures_;
    long frames_ = 0, flareFrames_ = 0, clashFrames_ = 0, cutFrames_ = 0;
    long panelFrames_ = 0, panelSeen_ = 0;
    VisitTally visits_[body::count];
    bool haveStill_ = false;
    ScreenView stillView_{{0, 0, 0}, {0, 0, 1}};
    BodyPlace stillPlaces_[body::count];
    double stillStart_ = 0, lastStillTime_ = 0;
};

void runAtFactor(const std::string& text, const PathFacts& facts, float factor,
                 CompositionFigures& figures) {
    SceneRun run(text, facts, factor);
    CompositionRun composition(factor, figures);
    const long frames = static_cast<long>(static_cast<double>(facts.lastKeyTime) * factor * framesPerSecond);
    for (long n = 0; n <= frames; ++n) {
        run.frame(n);
        composition.measure(run.scene(), run.time());
    }
    composition.finish();
}

float litShare(const CompositionFigures& f) { return f.lit.share; }
float wholeShare(const CompositionFigures& f) { return f.whole.share; }
float flareShare(const CompositionFigures& f) { return f.flareShare; }
float labelClash(const CompositionFigures& f) { return f.labelClashShare; }
float labelCut(const CompositionFigures& f) { return f.labelCutShare; }
float longestStill(const CompositionFigures& f) { return f.longestStill; }
float panelShare(const CompositionFigures& f) { return f.panelShare; }

// What most viewers of a random moment of the flight should not meet.
const CompositionRule rules[] = {
    // A visited planet seen lit for most of its time in view: its colours, not a dark disc.
    {"lit", "a visit's time in view with the lit side towards the eye", 0.6f, true, litShare},
    // Whole on screen for most of the visit: the passing planet is framed, not cut.
    {"whole", "a visit's time with the planet whole on screen", 0.5f, true, wholeShare},
    // The full flare over the middle washes the picture out, as the viewers saw: one
    // look at the Sun on the way in, a tenth of the flight or so, and no more.
    {"flare", "the flight with the full flare in the middle of the screen", 0.15f, false, flareShare},
    // Two readable labels on top of each other read as neither: rarely.
    {"clash", "the flight with two readable labels overlapping", 0.05f, false, labelClash},
    // A label leaving the screen is cut for a while; a frame full of cut names is not.
    {"cut", "the flight with a readable label cut by an edge", 0.25f, false, labelCut},
    // Something always moves: a few seconds of stillness, never more.
    {"still", "the longest time in which nothing on screen moves (s)", 3, false, longestStill},
    // The panel speaks of the planet in front of the viewer.
    {"panel", "the panel's time with its planet on screen", 0.6f, true, panelShare},
};

}  // namespace

const CompositionRule* compositionRules(int& count) {
    count = static_cast<int>(std::size(rules));
    return rules;
}

void checkComposition(const std::string& text, const PathFacts& facts, CheckReport& report) {
    if (cameraChoiceFor(facts.resourceId) < 0) return;
    CompositionFigures& figures = report.composition;
    for (float factor : speedFactors) runAtFactor(text, facts, factor, figures);
    for (const CompositionRule& rule : rules) {
        const float value = rule.figure(figures);
        if (rule.atLeast ? value >= rule.limit : value <= rule.limit) continue;
        std::ostringstream out;
        out << rule.heading << ": " << rule.meaning << " is " << value << ", "
            << (rule.atLeast ? "at least " : "at most ") << rule.limit << " wanted";
        report.failures.push_back(out.str());
    }
}

}  // namespace pathcheck
