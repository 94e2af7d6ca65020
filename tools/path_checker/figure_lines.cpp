/*
 * Writes a finished check report as plain lines for tuning tools. It measures nothing: values come
 * from the report, and headings and limits from the composition rule table, so a rule added there
 * gets its own line here.
 */
#include "figure_lines.h"

#include <sstream>

#include "path_composition_check.h"

namespace pathcheck {

std::string figureLines(const CheckReport& report) {
    std::ostringstream out;
    out.precision(6);
    for (const std::string& failure : report.failures) out << "failure " << failure << "\n";
    int count = 0;
    const CompositionRule* rules = compositionRules(count);
    for (int r = 0; r < count; ++r) {
        out << "figure " << rules[r].heading << " " << rules[r].figure(report.composition) << " "
            << rules[r].limit << " " << (rules[r].atLeast ? 1 : 0) << "\n";
    }
    // Visits are recorded by the run at factor 1 alone, so a report made without that factor
    // writes none.
    for (const VisitLook& visit : report.composition.visits) {
        out << "visit " << visit.body << " " << visit.enterTime << " " << visit.lit << " "
            << visit.whole << " " << visit.phase << " " << visit.nameCut << " " << visit.phaseCredit
            << "\n";
    }
    out << "credit " << report.composition.discCredit << " " << report.composition.openingDiscCredit
        << "\n";
    const MotionFigures& motion = report.motion;
    out << "motion " << motion.turnRate << " " << motion.speedJump << " " << motion.acceleration
        << "\n";
    return out.str();
}

}  // namespace pathcheck
