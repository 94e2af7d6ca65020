#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <string>

// The string table of the program's resource script, as LoadString finds it in
// the built program: id to text, the ids named in resource_ids.h. Tests run in
// the source tree.
inline std::map<std::uint32_t, std::string> programStrings() {
    std::map<std::string, std::uint32_t> ids;
    std::ifstream header("resources/resource_ids.h");
    const std::regex define(R"re(^#define\s+(\w+)\s+(\d+)\s*$)re");
    std::smatch match;
    for (std::string line; std::getline(header, line);) {
        if (std::regex_match(line, match, define))
            ids[match[1]] = static_cast<std::uint32_t>(std::stoul(match[2]));
    }
    std::ifstream script("resources/orbivane.rc");
    const std::regex entry(R"re(^\s*(\w+)\s+"(.*)"\s*$)re");
    std::map<std::uint32_t, std::string> strings;
    for (std::string line; std::getline(script, line);) {
        if (!std::regex_match(line, match, entry)) continue;
        const std::string name = match[1];
        const auto id = ids.find(name);
        if (id != ids.end()) strings[id->second] = match[2];
    }
    return strings;
}
