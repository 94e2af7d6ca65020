#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <string>

// The string table of the program's resource script, as LoadString finds it in
// the built program: id to text. Tests run in the source tree.
inline std::map<std::uint32_t, std::string> programStrings() {
    std::ifstream script("resources/orbivane.rc");
    const std::regex entry(R"re(^\s*(\d+)\s+"(.*)"\s*$)re");
    std::map<std::uint32_t, std::string> strings;
    std::smatch match;
    for (std::string line; std::getline(script, line);) {
        if (std::regex_match(line, match, entry))
            strings[static_cast<std::uint32_t>(std::stoul(match[1]))] = match[2];
    }
    return strings;
}
