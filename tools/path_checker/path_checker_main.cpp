// Checks camera path files: path_checker <resource id> <file> [...] or
// path_checker --all <camera folder> [--before <older camera folder>], which
// shows the older paths' figures above the new ones'; path_checker --figures
// <resource id> <file> prints one path's figures for a program to read
// (--quick-figures: at three camera speeds instead of six, for tuning);
// path_checker --seen <file> <time factor> <from s> <to s> [<step s>] lists what
// a viewer sees, moment by moment.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "figure_lines.h"
#include "path_checker.h"
#include "seen_listing.h"

namespace {

// Binary mode passes the bytes on unchanged, so the checks see line ends as they are stored. An
// empty file counts as read and gives an empty text; one that cannot be opened leaves text as it
// was.
bool readFile(const std::string& name, std::string& text) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// False means either an unreadable file or a failed check, and only a file that was read adds a
// row to figures. The row keeps the address of facts, so facts must outlive the list.
bool checkOne(const pathcheck::PathFacts& facts, const std::string& fileName,
              std::vector<pathcheck::PathFigures>& figures) {
    std::string text;
    if (!readFile(fileName, text)) {
        std::fprintf(stderr, "cannot read %s\n", fileName.c_str());
        return false;
    }
    const pathcheck::CheckReport report = pathcheck::checkPathText(text, facts);
    std::fputs(pathcheck::describeReport(report, facts).c_str(), stdout);
    figures.push_back({&facts, report.composition});
    return report.passed();
}

// The result is the exit code: 0 for a path that passed, 1 for one that was checked and failed, 2
// when nothing could be checked. The figures are printed for a failing path too, so a tuner can
// still read them.
int printFigureLines(const char* resourceId, const std::string& fileName,
                     const pathcheck::SpeedFactors& factors) {
    // atoi gives 0 for text that does not start with a number, so such an id is looked up as
    // resource 0. The null test below comes before the read, so an unknown resource never opens
    // the file.
    const pathcheck::PathFacts* facts = pathcheck::factsForResource(std::atoi(resourceId));
    std::string text;
    if (facts == nullptr || !readFile(fileName, text)) {
        std::fprintf(stderr, "no facts for resource %s, or cannot read %s\n", resourceId,
                     fileName.c_str());
        return 2;
    }
    const pathcheck::CheckReport report = pathcheck::checkPathText(text, *facts, factors);
    std::fputs(pathcheck::figureLines(report).c_str(), stdout);
    return report.passed() ? 0 : 1;
}

// Reads argv[2] to argv[5] without a test, so it must be called only after main has seen six or
// seven arguments.
int printSeenListing(int argc, char** argv) {
    std::string text;
    if (!readFile(argv[2], text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    const double step = argc > 6 ? std::atof(argv[6]) : 1;
    // Written as a negation so that a step of "nan" is refused as well, since every comparison
    // with it is false. Text that is no number becomes 0 and is refused too.
    if (!(step > 0)) {
        std::fprintf(stderr, "the step must be a positive number of seconds\n");
        return 2;
    }
    std::fputs(pathcheck::seenListing(text, static_cast<float>(std::atof(argv[3])), std::atof(argv[4]),
                                      std::atof(argv[5]), step)
                   .c_str(),
               stdout);
    return 0;
}

// The figures of an older version of a path, for comparison only: its failures are not ours.
void addOlderFigures(const pathcheck::PathFacts& facts, const std::string& fileName,
                     std::vector<pathcheck::PathFigures>& figures) {
    std::string text;
    if (!readFile(fileName, text)) {
        std::fprintf(stderr, "cannot read %s\n", fileName.c_str());
        return;
    }
    // Nothing is returned to the caller, so the exit code rests on the new paths alone, and an
    // unreadable older file costs only its row.
    figures.push_back({&facts, pathcheck::checkPathText(text, facts).composition, " before"});
}

int checkFolder(const std::string& folder, const char* before) {
    std::vector<pathcheck::PathFigures> figures;
    int count = 0;
    const pathcheck::PathFacts* all = pathcheck::allPathFacts(count);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const std::string file = std::string("/") + cameraPathFileName(all[i].resourceId);
        if (before != nullptr) addOlderFigures(all[i], before + file, figures);
        // checkOne stands before the && so that it runs after an earlier failure too; with ok
        // first, one failed path would leave the rest of the folder unchecked.
        ok = checkOne(all[i], folder + file, figures) && ok;
        if (before != nullptr) figures.back().label = " now";
    }
    std::fputs(pathcheck::compositionTable(figures).c_str(), stdout);
    return ok ? 0 : 1;
}

}  // namespace

// A mode is chosen by its switch and its exact argument count together. A switch with another
// count drops through to the last form, where an even argc gives the usage text and an odd one is
// read as pairs of id and file.
int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--figures") {
        return printFigureLines(argv[2], argv[3], pathcheck::allSpeedFactors());
    }
    if (argc == 4 && std::string(argv[1]) == "--quick-figures") {
        return printFigureLines(argv[2], argv[3], pathcheck::quickSpeedFactorSet());
    }
    if ((argc == 6 || argc == 7) && std::string(argv[1]) == "--seen") return printSeenListing(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--all") return checkFolder(argv[2], nullptr);
    if (argc == 5 && std::string(argv[1]) == "--all" && std::string(argv[3]) == "--before") {
        return checkFolder(argv[2], argv[4]);
    }
    std::vector<pathcheck::PathFigures> figures;
    // Ids and files come in pairs behind the program name, so argc must be odd: two pairs make 5.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: %s --all <folder> [--before <folder>]\n"
                     "       | --figures | --quick-figures <resource id> <file>\n"
                     "       | --seen <file> <time factor> <from s> <to s> [<step s>]\n"
                     "       | <resource id> <file> ...\n",
                     argv[0]);
        return 2;
    }
    bool ok = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const pathcheck::PathFacts* facts = pathcheck::factsForResource(std::atoi(argv[i]));
        if (facts == nullptr) {
            std::fprintf(stderr, "no facts for resource %s\n", argv[i]);
            // An unknown id makes the exit code 1, but the remaining pairs are still checked.
            ok = false;
            continue;
        }
        ok = checkOne(*facts, argv[i + 1], figures) && ok;
    }
    return ok ? 0 : 1;
}
