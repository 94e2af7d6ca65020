#include "path_composition_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "gfx/d3dx.h"
#include "gfx/vector_math.h"
#include "scene_run.h"
#include "screen_labels.h"
#include "screen_view.h"

namespace pathcheck {
namespace {

// What the figures measure.
constexpr float nearRadii = 8;          // the ticker's near zone: the planet is visited
constexpr float visitRadii = 12;        // the disc a sixth of the screen height or more: the subject
constexpr float fullFlareScale = 1;     // of sqrt 2 at most: the flare at 70 % of its size or more
constexpr float middleShare = 0.5f;     // the middle half of the screen, each way
constexpr float stillPixels = 2;        // movement a viewer does not see
constexpr float spinRate = 1.0f / 6;    // radians per second, every planet
constexpr float pixelsPerRadian = screenHeight;  // near the centre of the screen
constexpr float discPixels = 40;        // radius of a disc that reads as a world (the Sun: its core)
constexpr double openingSeconds = 120;  // what a viewer sees every time the saver starts
constexpr float ballFrom = 30, ballTo = 80;  // phase angles in degrees at which a planet reads as a ball
constexpr float degreesPerRadian = 57.2957795f;
constexpr float offScreenFalloff = 150;  // pixels beyond an edge at which a disc's credit falls to 1/e
constexpr float phaseFalloff = 40;       // degrees outside the ball range at which its credit ends

// A visit: the eye within visitRadii of a planet, coming within its near zone.
struct VisitTally {
    bool inside = false, near = false;
    double start = 0;
    long frames = 0, seen = 0, litSeen = 0, whole = 0, ball = 0, nameCut = 0;
    double ballCredit = 0;
};

// The phase angle at a planet seen from the eye, in degrees: between the way
// towards light 0 and the way to the eye.
float phaseAngle(const gfx::Vector3& planet, const gfx::Vector3& eye) {
    gfx::Vector3 towardsLight, towardsEye;
    gfx::vec3Normalize(towardsLight, -1.0f * lightDirection);
    gfx::vec3Normalize(towardsEye, eye - planet);
    return std::acos(std::clamp(gfx::dot(towardsLight, towardsEye), -1.0f, 1.0f)) * degreesPerRadian;
}

// How nearly a phase angle reads as a ball: 1 inside the range, falling to 0
// phaseFalloff degrees outside it.
float ballCredit(float phase) {
    const float outside = std::max({0.0f, ballFrom - phase, phase - ballTo});
    return std::max(0.0f, 1 - outside / phaseFalloff);
}

// How nearly a body shows a large disc: its radius as a share of discPixels,
// less the further its centre lies beyond the screen's edges.
float discCredit(const ScreenView& view, const PlanetRecord& planet) {
    if (view.depth(planet.position) <= 0) return 0;
    float x, y;
    view.project(planet.position, x, y);
    const float beyond = std::max({0.0f, -x, x - screenWidth, -y, y - screenHeight});
    const float size = std::min(1.0f, view.discRadius(planet.position, planet.radius) / discPixels);
    return size * std::exp(-beyond / offScreenFalloff);
}

// The cursor stands behind the last typed character while a body's lines are typed.
bool isTyping(const InfoTicker& ticker) {
    if (!ticker.enabled || ticker.intensity <= 0) return false;
    for (const auto& line : ticker.lines) {
        if (std::memchr(line, '_', InfoTicker::lineCapacity) != nullptr) return true;
    }
    return false;
}

// One body's place on the screen in the frame a still stretch began.
struct BodyPlace {
    bool seen = false;
    float x = 0, y = 0, radius = 0;  // pixels
};

class CompositionRun {
public:
    CompositionRun(float factor, CompositionFigures& figures)
        : factor_(factor), figures_(figures), firstRun_(factor == SaverSettings{}.cameraSpeed) {}

    void measure(const SolarScene& scene, double time) {
        const ScreenView view(scene.flight().eyePosition(), scene.flight().lookAtPoint());
        ++frames_;
        const LabelFrame labels = readableLabels(scene, view);
        if (labels.clash) ++clashFrames_;
        if (labels.cut) ++cutFrames_;
        tallyVisits(scene, view, time, labels);
        if (fullFlareInMiddle(scene, view)) ++flareFrames_;
        tallyDiscs(scene, view, time);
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
        if (discFrames_ / frames < figures_.discShare) {
            figures_.discShare = discFrames_ / frames;
            figures_.discFactor = factor_;
        }
        figures_.discCredit = std::min(figures_.discCredit, static_cast<float>(discCredit_ / frames));
        if (firstRun_) {
            const auto opening = static_cast<float>(std::max(1L, openingFrames_));
            figures_.openingDiscShare = static_cast<float>(openingDiscFrames_) / opening;
            figures_.openingDiscCredit = static_cast<float>(openingDiscCredit_ / opening);
        }
        if (typingFrames_ > 0) {
            const float share = static_cast<float>(typingSeen_) / static_cast<float>(typingFrames_);
            if (share < figures_.typingShare) {
                figures_.typingShare = share;
                figures_.typingFactor = factor_;
            }
        }
        if (panelFrames_ > 0) {
            const float share = static_cast<float>(panelSeen_) / static_cast<float>(panelFrames_);
            if (share < figures_.panelShare) {
                figures_.panelShare = share;
                figures_.panelFactor = factor_;
            }
        }
    }

private:
    void tallyVisits(const SolarScene& scene, const ScreenView& view, double time,
                     const LabelFrame& labels) {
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
            if (labels.cut) ++visit.nameCut;
            if (view.sphereWhole(planet.position, planet.radius)) ++visit.whole;
            if (!view.sphereSeen(planet.position, planet.radius)) continue;
            ++visit.seen;
            const float phase = phaseAngle(planet.position, view.eye());
            if (phase >= ballFrom && phase <= ballTo) ++visit.ball;
            visit.ballCredit += ballCredit(phase);
            if (phase < 90) ++visit.litSeen;
        }
    }

    void closeVisit(int i) {
        VisitTally& visit = visits_[i];
        if (!visit.inside) return;
        visit.inside = false;
        if (!visit.near) return;
        const float lit = visit.seen > 0 ? static_cast<float>(visit.litSeen) / visit.seen : 0;
        const auto frames = static_cast<float>(visit.frames);
        const float whole = static_cast<float>(visit.whole) / frames;
        const float ball = static_cast<float>(visit.ball) / frames;
        const float nameCut = static_cast<float>(visit.nameCut) / frames;
        const float start = static_cast<float>(visit.start / factor_);
        if (factor_ == 1) {
            const auto credit = static_cast<float>(visit.ballCredit / frames);
            figures_.visits.push_back({i, start, lit, whole, ball, nameCut, credit});
        }
        if (lit < figures_.lit.share) figures_.lit = {lit, i, start};
        if (whole < figures_.whole.share) figures_.whole = {whole, i, start};
        if (ball < figures_.phase.share) figures_.phase = {ball, i, start};
        if (nameCut > figures_.nameCut.share) figures_.nameCut = {nameCut, i, start};
    }

    // Some body shows a disc a viewer reads as a world: its middle on the screen and
    // its radius discPixels or more (the Sun's radius is that of its glow's bright core).
    static bool largeDiscShown(const SolarScene& scene, const ScreenView& view) {
        for (const PlanetRecord& planet : scene.planets()) {
            if (view.onScreen(planet.position) &&
                view.discRadius(planet.position, planet.radius) >= discPixels)
                return true;
        }
        return false;
    }

    static float bestDiscCredit(const SolarScene& scene, const ScreenView& view) {
        float best = 0;
        for (const PlanetRecord& planet : scene.planets()) best = std::max(best, discCredit(view, planet));
        return best;
    }

    void tallyDiscs(const SolarScene& scene, const ScreenView& view, double time) {
        const bool shown = largeDiscShown(scene, view);
        const float credit = bestDiscCredit(scene, view);
        if (shown) ++discFrames_;
        discCredit_ += credit;
        if (!firstRun_ || time >= openingSeconds) return;
        ++openingFrames_;
        if (shown) ++openingDiscFrames_;
        openingDiscCredit_ += credit;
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
        const bool seen = view.sphereSeen(planet.position, planet.radius);
        if (seen) ++panelSeen_;
        if (!isTyping(ticker)) return;
        ++typingFrames_;
        if (view.onScreen(planet.position)) ++typingSeen_;
    }

    float factor_;
    CompositionFigures& figures_;
    long frames_ = 0, flareFrames_ = 0, clashFrames_ = 0, cutFrames_ = 0;
    long panelFrames_ = 0, panelSeen_ = 0, typingFrames_ = 0, typingSeen_ = 0;
    long discFrames_ = 0, openingFrames_ = 0, openingDiscFrames_ = 0;
    double discCredit_ = 0, openingDiscCredit_ = 0;
    bool firstRun_;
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
float discShare(const CompositionFigures& f) { return f.discShare; }
float openingDiscShare(const CompositionFigures& f) { return f.openingDiscShare; }
float nameCut(const CompositionFigures& f) { return f.nameCut.share; }
float phaseShare(const CompositionFigures& f) { return f.phase.share; }
float typingShare(const CompositionFigures& f) { return f.typingShare; }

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
    // A world on screen nearly all the time, not a thin band of dots in the stars.
    {"disc", "the flight with a disc of 40 px radius or more on screen", 0.85f, true, discShare},
    {"disc2m", "the first two minutes at the first-run speed with such a disc", 0.85f, true,
     openingDiscShare},
    // During a visit the names stay whole: a cut one reads as "Jup" or "rn".
    {"namecut", "a visit's time with a readable name cut by an edge", 0.02f, false, nameCut},
    // Lit from aside, the terminator in view: a ball, not a flat full-face disc.
    {"phase", "a visit's time seen at a phase angle of 30 to 80 degrees", 0.6f, true, phaseShare},
    // The panel types about the planet in front of the viewer, every moment of it: the
    // typing lasts a few seconds, so any time without the planet is text about nothing.
    {"typing", "the typing's time with its planet's centre on screen", 1, true, typingShare},
};

}  // namespace

const CompositionRule* compositionRules(int& count) {
    count = static_cast<int>(std::size(rules));
    return rules;
}

void checkComposition(const std::string& text, const PathFacts& facts, const SpeedFactors& factors,
                      CheckReport& report) {
    if (cameraChoiceFor(facts.resourceId) < 0) return;
    CompositionFigures& figures = report.composition;
    for (float factor : factors) runAtFactor(text, facts, factor, figures);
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
