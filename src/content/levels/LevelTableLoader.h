#pragma once
// Reads a level table (data/career.json, data/race.json, data/rescue.json). Anything malformed
// refuses the whole table with one error naming the file, the level and the field, e.g.
//   data/career.json: level 7: zones[3].kind: unknown zone kind "chekpoint"
// No exception leaves these functions. The format is described in data/README.md.
#include <optional>
#include <string>
#include <string_view>

#include "content/levels/LevelTable.h"

namespace content {

struct LevelTableError {
    std::string file;
    std::string level; // "level 7", "levels[2]" when the index itself is bad, or empty
    std::string field; // "zones[3].kind", or empty for the whole file
    std::string message;
    std::string text() const;
};

struct LevelTableResult {
    std::optional<LevelTable> table;
    LevelTableError error;
    bool ok() const { return table.has_value(); }
};

// `file` names the table in errors.
LevelTableResult parseLevelTable(std::string_view json, const std::string& file);
LevelTableResult loadLevelTable(const std::string& path);

} // namespace content
