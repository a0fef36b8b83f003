/*
 * Composes the title, place and mission line for a level. Career texts draw on the level table,
 * while race and rescue texts depend on the index alone.
 */
#include "content/menu/LevelBlurbs.h"

#include <cctype>
#include <optional>

#include "content/career/CareerScene.h"
#include "content/levels/LevelTableLoader.h"

namespace content {

namespace {

// Loaded once, on first use. A failed load is remembered too: later calls return null without
// retrying, and career() falls back to its generic text.
const LevelTable* careerTable() {
    static const std::optional<LevelTable> table = loadLevelTable(CareerScene::defaultCareerTable()).table;
    return table ? &*table : nullptr;
}

// Turns "green_valley" into "Green valley"; only the first letter is raised. The unsigned char
// cast matters because toupper is undefined for negative values other than EOF.
std::string pretty(std::string s) {
    for (char& c : s)
        if (c == '_' || c == '-') c = ' ';
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

} // namespace

LevelBlurb LevelBlurbs::career(int index) {
    LevelBlurb b{"LEVEL " + std::to_string(index + 1), "", "Fly the route and land"};
    const LevelTable* t = careerTable();
    const LevelEntry* e = t ? t->find(index) : nullptr;
    if (!e) return b;
    b.where = pretty(e->landscape);
    // The first flag set wins, so a level with both Goods and SpotLanding is described as a supply
    // drop.
    const LevelFlags& f = e->flags;
    if (f.FireFightee)
        b.mission = "Scoop water and put out the fire";
    else if (f.Goods)
        b.mission = "Drop the supplies on the target";
    else if (f.SpotLanding)
        b.mission = "Land on the marked spot";
    else if (f.racebool)
        b.mission = "Fly the rings at full speed";
    else if (f.landinglvl)
        b.mission = "Take off, fly the checkpoints, land";
    else
        b.mission = "Fly through every checkpoint";
    // Added to whichever mission was chosen above.
    if (f.Timer) b.mission += ", against the clock";
    return b;
}

// Index 25 gives "RACE 1".
LevelBlurb LevelBlurbs::race(int index) {
    return {"RACE " + std::to_string(index - 24), "Race course", "Beat the other pilots to the finish"};
}

// Index 37 gives "RESCUE 1".
LevelBlurb LevelBlurbs::rescue(int index) {
    return {"RESCUE " + std::to_string(index - 36), "Rescue zone", "Bring help where it is needed"};
}

} // namespace content
