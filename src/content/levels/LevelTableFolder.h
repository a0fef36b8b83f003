#pragma once
// Where the level tables (career.json, race.json, rescue.json) are read from. `--levels DIR`
// names a folder; without it the program looks next to itself: beside the binary
// (<bin>/data), in an installed tree (<bin>/../share/skyhop/data), in the source tree a build
// folder sits in (<bin>/../data), and last in the source tree it was built from.
#include <string>
#include <vector>

namespace content {

class LevelTableFolder {
  public:
    // The folders searched for a program at `programPath`, in order.
    static std::vector<std::string> candidates(const std::string& programPath);
    // The first candidate holding career.json, or the last candidate when none does (its
    // tables then fail to load with a message naming the file).
    static std::string find(const std::string& programPath);

    // The folder the scenes read their tables from.
    static const std::string& current();
    static void set(std::string folder);
    // "<current>/<name>".
    static std::string table(const std::string& name);
};

} // namespace content
