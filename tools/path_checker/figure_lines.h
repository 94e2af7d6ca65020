#pragma once
#include <string>

#include "path_checker.h"

// A report as lines a program reads, one fact a line, for tools that tune
// paths against the checker:
//   failure <text>
//   figure <heading> <value> <limit> <at least: 1 or 0>
//   visit <body> <enter time> <lit> <whole> <phase> <name cut> <phase credit>
//   credit <disc credit> <first two minutes' disc credit>
//   motion <turn rate> <speed jump> <acceleration>
namespace pathcheck {

std::string figureLines(const CheckReport& report);

}  // namespace pathcheck
