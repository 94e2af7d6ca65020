#include "path_ticker_check.h"

#include <cstring>
#include <sstream>

#include "gfx/vector_math.h"
#include "scene_run.h"

namespace pathcheck {
namespace {

constexpr double typingAllowance = 8;  // seconds after the path's end for its last panel
constexpr float nearRadii = 8;

// The planet whose near zone holds the eye, by the ticker's own rule; -1 for none.
int planetNear(const SolarScene& scene, const gfx::Vector3& eye) {
    int found = -1;
    for (int i = body::sun + 1; i < body::count; ++i) {
        const PlanetRecord& planet = scene.planets()[i];
        if (gfx::distance(eye, planet.position) < nearRadii * planet.radius) found = i;
    }
    return found;
}

// The cursor stands behind the last typed character while a body's lines are typed.
bool isTyping(const InfoTicker& ticker) {
    for (const auto& line : ticker.lines) {
        if (std::memchr(line, '_', InfoTicker::lineCapacity) != nullptr) return true;
    }
    return false;
}

bool showsInFull(const InfoTicker& ticker, const PlanetRecord& planet) {
    if (ticker.intensity <= 0) return false;
    for (int line = 0; line < InfoTicker::lineCount; ++line) {
        if (std::strncmp(ticker.lines[line], planet.infoLines[line], InfoTicker::lineCapacity) != 0)
            return false;
    }
    return true;
}

// Lines that appear whole, left over from the previous body's run, are not typed out.
struct OpenVisit {
    int body = -1;
    double start = 0;
    bool typing = false;
    bool shown = false;
};

void recordMiss(const OpenVisit& visit, float factor, CheckReport& report) {
    if (visit.body < 0 || visit.shown) return;
    report.tickerMisses.push_back({factor, visit.body, static_cast<float>(visit.start)});
}

// A visit lasts from entering a planet's zone until entering another one's.
void runAtFactor(const std::string& text, const PathFacts& facts, float factor,
                 CheckReport& report) {
    SceneRun run(text, facts, factor);
    const SolarScene& scene = run.scene();
    const double duration = static_cast<double>(facts.lastKeyTime) * factor;
    const long frames = static_cast<long>((duration + typingAllowance) * framesPerSecond);
    OpenVisit visit;
    for (long n = 0; n <= frames; ++n) {
        const int near = planetNear(scene, scene.flight().eyePosition());
        run.frame(n);
        const double time = run.time();
        if (near >= 0 && near != visit.body) {
            recordMiss(visit, factor, report);
            visit = OpenVisit{};
            if (time > duration) return;
            visit.body = near;
            visit.start = time;
            ++report.tickerVisits;
        }
        const InfoTicker& ticker = scene.ticker();
        if (visit.body >= 0 && ticker.currentBody == visit.body) {
            visit.typing = visit.typing || isTyping(ticker);
            visit.shown = visit.shown || (visit.typing && showsInFull(ticker, scene.planets()[visit.body]));
        }
    }
    recordMiss(visit, factor, report);
}

}  // namespace

void checkTicker(const std::string& text, const PathFacts& facts, const SpeedFactors& factors,
                 CheckReport& report) {
    if (cameraChoiceFor(facts.resourceId) < 0) return;
    for (float factor : factors) runAtFactor(text, facts, factor, report);
    Catalogue catalogue;
    buildCatalogue(catalogue);
    for (const TickerMiss& miss : report.tickerMisses) {
        std::ostringstream out;
        out << "at factor " << miss.factor << " the lines of "
            << catalogue.planets[miss.body].name << " (visit at t = " << miss.enterTime
            << ") are never shown in full";
        report.failures.push_back(out.str());
    }
}

}  // namespace pathcheck
