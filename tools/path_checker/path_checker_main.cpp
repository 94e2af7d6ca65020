// Checks camera path files: path_checker <resource id> <file> [...] or
// path_checker --all <camera folder>.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "path_checker.h"

namespace {

bool readFile(const std::string& name, std::string& text) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// The figures entry keeps a pointer to facts, not a copy, so facts must outlive the vector; both
// callers pass rows of the static table. An unreadable file fails and adds no entry.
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<pathcheck::PathFigures> figures;
    // Tested before the pair form, because three arguments also make one valid id and file pair.
    if (argc == 3 && std::string(argv[1]) == "--all") {
        int count = 0;
        const pathcheck::PathFacts* all = pathcheck::allPathFacts(count);
        bool ok = true;
        for (int i = 0; i < count; ++i) {
            // checkOne stands left of && so that it runs even when ok is already false; swapped,
            // the first failure would silence the reports of the files after it.
            ok = checkOne(all[i], std::string(argv[2]) + "/" + cameraPathFileName(all[i].resourceId), figures) && ok;
        }
        std::fputs(pathcheck::compositionTable(figures).c_str(), stdout);
        return ok ? 0 : 1;
    }
    // Pairs after the program name make argc odd: 3 is one pair, 5 is two, while 4 leaves an id
    // without its file. Status 2 keeps wrong usage apart from a failed check, which gives 1.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s --all <folder> | <resource id> <file> ...\n", argv[0]);
        return 2;
    }
    bool ok = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const pathcheck::PathFacts* facts = pathcheck::factsForResource(std::atoi(argv[i]));
        if (facts == nullptr) {
            std::fprintf(stderr, "no facts for resource %s\n", argv[i]);
            ok = false;
            continue;
        }
        ok = checkOne(*facts, argv[i + 1], figures) && ok;
    }
    return ok ? 0 : 1;
}
