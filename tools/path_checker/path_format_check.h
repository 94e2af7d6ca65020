#pragma once
#include <string>
#include <vector>

#include "path_facts.h"
#include "scene/camera_path.h"

// Rules on the text itself and on the key values read from it.
namespace pathcheck {

void checkTextLayout(const std::string& text, const PathFacts& facts,
                     std::vector<std::string>& failures);
void checkKeyFacts(const CameraPath& path, const PathFacts& facts,
                   std::vector<std::string>& failures);

}  // namespace pathcheck
