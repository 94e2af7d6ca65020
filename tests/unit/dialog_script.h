#pragma once
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// What a dialog template of resources/dialogs.rc holds, read from the script
// itself so the tests' stand-in templates can be checked against it. The tests
// run in the source tree.
struct ScriptedControl {
    int id;
    std::string text;  // "" for controls without a text
};

inline std::string readSourceFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline std::map<std::string, int> resourceIdNumbers() {
    static const std::regex define(R"(#define\s+(\w+)\s+(\d+))");
    const std::string header = readSourceFile("resources/resource_ids.h");
    std::map<std::string, int> numbers;
    for (std::sregex_iterator it(header.begin(), header.end(), define), end; it != end; ++it)
        numbers[(*it)[1]] = std::stoi((*it)[2]);
    return numbers;
}

// Every control of the named dialog that has an id of its own (not -1).
inline std::vector<ScriptedControl> scriptedControls(const std::string& dialogName) {
    const std::map<std::string, int> numbers = resourceIdNumbers();
    std::istringstream script(readSourceFile("resources/dialogs.rc"));
    static const std::regex withText(R"re(^\s*[A-Z]+\s+"((?:[^"]|"")*)",\s*(IDC_\w+))re");
    static const std::regex withoutText(R"(^\s*[A-Z]+\s+(?:\w+,\s*)?(IDC_\w+),)");
    std::vector<ScriptedControl> controls;
    bool inside = false;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind(dialogName + " DIALOGEX", 0) == 0) inside = true;
        if (!inside) continue;
        if (line == "END") break;
        std::smatch match;
        if (std::regex_search(line, match, withText))
            controls.push_back({numbers.at(match[2]), match[1]});
        else if (std::regex_search(line, match, withoutText))
            controls.push_back({numbers.at(match[1]), ""});
    }
    return controls;
}

inline std::set<int> idsOf(const std::vector<ScriptedControl>& controls) {
    std::set<int> ids;
    for (const ScriptedControl& control : controls) ids.insert(control.id);
    return ids;
}
