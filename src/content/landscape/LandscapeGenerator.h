#pragma once
// Makes a landscape's layout from its parameters: the same parameters and seed give the same
// layout, height for height and tree for tree.
#include <string>
#include <vector>

#include "content/landscape/LandscapeLayout.h"
#include "content/landscape/LandscapeParams.h"

namespace content {

class LandscapeGenerator {
  public:
    static LandscapeLayout generate(const LandscapeParams& params);
    // The anchor names generate() will provide, known without generating (level tables are
    // checked against them when they load).
    static std::vector<std::string> anchorNames(const LandscapeParams& params);
};

} // namespace content
