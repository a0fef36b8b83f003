/*
 * Gives each game mode its name and its range of level indices, and finds a level in a table by
 * index.
 */
#include "content/levels/LevelTable.h"

namespace content {

const char* gameModeName(GameMode m) {
    switch (m) {
    case GameMode::Career:
        return "career";
    case GameMode::Race:
        return "race";
    case GameMode::Rescue:
        return "rescue";
    }
    return "career";
}

int firstLevelIndex(GameMode m) {
    return m == GameMode::Career ? 0 : (m == GameMode::Race ? 25 : 37);
}
int lastLevelIndex(GameMode m) {
    return m == GameMode::Career ? 24 : (m == GameMode::Race ? 35 : 46);
}

// Race index 25 and rescue index 37 are both shown as 1.
int shownLevelNumber(GameMode m, int index) {
    return m == GameMode::Career ? index + 1 : (m == GameMode::Race ? index - 24 : index - 36);
}

// The pointer goes into levels, so it lasts only until that vector changes.
const LevelEntry* LevelTable::find(int index) const {
    for (const LevelEntry& l : levels)
        if (l.index == index) return &l;
    return nullptr;
}

} // namespace content
