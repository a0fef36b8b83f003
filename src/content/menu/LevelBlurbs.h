#pragma once
// The few lines the level lists show about each level: where it is flown and what the task
// is, read from the career level table (race and rescue levels get their mode's line).
#include <string>

namespace content {

struct LevelBlurb {
    std::string title;   // "LEVEL 7"
    std::string where;   // "Coast"
    std::string mission; // "Drop water on the fire, against the clock"
};

class LevelBlurbs {
  public:
    static LevelBlurb career(int index);
    static LevelBlurb race(int index);
    static LevelBlurb rescue(int index);
};

} // namespace content
