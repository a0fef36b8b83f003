// The level-table loader: the sample tables load, and every kind of bad input refuses the
// whole table with one error that names the file, the level and the field.
#include <gtest/gtest.h>

#include <string>

#include "content/landscape/LandscapeCatalog.h"
#include "content/levels/LevelTableLoader.h"

namespace content {
namespace {

// A valid career level; the cases below swap one part of it for a faulty one.
const std::string kSpawns =
    R"("spawns": {"spawnpointplane1": {"at": {"anchor": "runway0", "offset": [0, 0, 40]}}})";
// The order matters to the tests, which read zones by position: zone 1 has the anchor and relies
// on its kind's default marker, and zone 3 has the name. Positions appear in both accepted forms,
// a bare array and an anchor with an offset.
const std::string kZones = R"("zones": [
    {"kind": "LN", "at": [0, 50, 0]},
    {"kind": "checkpoint", "at": {"anchor": "runway0", "offset": [0, 60, 1500]}},
    {"kind": "completelvl", "at": [0, 60, 0]},
    {"kind": "checkpoint", "name": "Drop", "at": [10, 10, 10]}])";

// The index is pasted in as raw JSON text, so a case can pass "\"3\"" to get a string where a
// number belongs. The body must not be empty, because a comma is always written before it.
std::string level(const std::string& index, const std::string& body) {
    return "{\"index\": " + index + ", " + body + "}";
}
// The levels are raw text too: two levels are joined by the caller with a comma, an empty string
// gives an empty list, and "42" gives an entry that is no object.
std::string table(const std::string& levels, const std::string& mode = "career") {
    return "{\"format\": 1, \"mode\": \"" + mode + "\", \"levels\": [" + levels + "]}";
}
// Ends without a comma, so a case adds a field by appending text that starts with one, such as a
// flags object. Cases that need other zones build their body from kSpawns instead, to avoid a
// second "zones" key.
std::string goodBody() {
    return "\"landscape\": \"coast\", " + kSpawns + ", " + kZones;
}

TEST(LevelTableLoader, AcceptsAWellFormedTable) {
    LevelTableResult r = parseLevelTable(
        table(level("3", goodBody() + R"(, "flags": {"Timer": true, "TimerValue": 90})")), "t.json");
    // Asserted because r.table is dereferenced next; the loader's own error text is printed when
    // it fails.
    ASSERT_TRUE(r.ok()) << r.error.text();
    // Looks the level up by its index field, not its place in the list: level 3 is the only entry
    // here and sits at position 0.
    const LevelEntry* l = r.table->find(3);
    ASSERT_NE(l, nullptr);
    // The body gives no name, so one is made from the index plus one: 3 becomes "Level4".
    EXPECT_EQ(l->name, "Level4"); // named by the number the player sees
    EXPECT_EQ(l->landscape, "coast");
    ASSERT_EQ(l->zones.size(), 4u);
    EXPECT_EQ(l->zones[1].at.anchor, "runway0");
    EXPECT_FLOAT_EQ(l->zones[1].at.offset.z, 1500.0f);
    EXPECT_EQ(l->zones[3].name, "Drop");
    EXPECT_EQ(l->zones[1].marker, ZoneMarker::Ring); // the kind's default look
    EXPECT_TRUE(l->flags.Timer);
    EXPECT_FLOAT_EQ(l->flags.TimerValue, 90.0f);
    // The loader leaves an absent spawn point empty; copying the first one into the gap is done
    // later, by LevelBuilder::build.
    EXPECT_FALSE(l->spawns.spawnpointplane2.has_value());
}

// One faulty table and the error it must give. The text is compared as a whole, so rewording a
// loader message means changing it here as well.
struct BadCase {
    const char* what;
    std::string json;
    std::string error; // the whole error text
};

TEST(LevelTableLoader, RefusesBadTablesNamingFileLevelAndField) {
    const std::string g = goodBody();
    // The error names a level by its index once that can be read, even when it is out of range
    // ("level 30"), and by its place ("levels[0]") when it can't. Errors of the whole table, such
    // as an unknown mode, name no level. The allowed index depends on the mode: 24 is the last
    // career index, yet race mode refuses it because its range starts at 25.
    const BadCase cases[] = {
        {"missing field", table(level("3", kSpawns + ", " + kZones)),
         "t.json: level 3: landscape: missing field"},
        {"missing nested field", table(level("3", R"("landscape": "coast", "spawns": {}, )" + kZones)),
         "t.json: level 3: spawns.spawnpointplane1: missing field"},
        {"wrong type", table(level("3", g + R"(, "flags": {"Timer": "yes"})")),
         "t.json: level 3: flags.Timer: expected true or false, found string"},
        {"wrong type in a vector",
         table(level("3", R"("landscape": "coast", )" + kSpawns +
                              R"(, "zones": [{"kind": "LN", "at": [0, "x", 0]}])")),
         "t.json: level 3: zones[0].at[1]: expected a number, found string"},
        {"index of the wrong type", table(level("\"3\"", g)),
         "t.json: levels[0]: index: expected a whole number, found string"},
        {"unknown zone kind",
         table(level("7",
                     R"("landscape": "coast", )" + kSpawns + R"(, "zones": [{"kind": "LN", "at": [0, 1, 0]},
             {"kind": "LN", "at": [0, 1, 0]}, {"kind": "LN", "at": [0, 1, 0]}, {"kind": "chekpoint", "at": [0, 1, 0]}])")),
         "t.json: level 7: zones[3].kind: unknown zone kind \"chekpoint\""},
        {"level index out of range", table(level("30", g)),
         "t.json: level 30: index: value 30 out of range 0..24"},
        {"race index out of range", table(level("24", g), "race"),
         "t.json: level 24: index: value 24 out of range 25..35"},
        {"runway index out of range",
         table(level("3", R"("landscape": "coast", )" + kSpawns +
                              R"(, "zones": [{"kind": "LN", "at": {"anchor": "runway2"}}])")),
         "t.json: level 3: zones[0].at.anchor: runway 2 out of range: landscape \"coast\" has 1 runway"},
        {"waypoint index out of range",
         table(level(
             "3",
             g + R"(, "opponents": [{"name": "A", "RestartingPoint": 5, "route": [[0, 50, 0], [100, 50, 0]]}])")),
         "t.json: level 3: opponents[0].RestartingPoint: value 5 out of range 0..1"},
        {"unknown kind of route follower",
         table(level(
             "3",
             g + R"(, "opponents": [{"name": "A", "follower": "Traffic", "route": [[0, 50, 0], [100, 50, 0]]}])")),
         "t.json: level 3: opponents[0].follower: expected \"TrafficController\" or \"newtrafficrace\", "
         "found \"Traffic\""},
        {"unknown field", table(level("3", g + R"(, "flags": {"TimerValeu": 30})")),
         "t.json: level 3: flags.TimerValeu: unknown field \"TimerValeu\""},
        {"unknown landscape", table(level("3", R"("landscape": "moon", )" + kSpawns)),
         "t.json: level 3: landscape: unknown landscape \"moon\" (known: coast, mountains, city, desert, "
         "night)"},
        {"countdown without time", table(level("3", g + R"(, "flags": {"Timer": true})")),
         "t.json: level 3: flags.TimerValue: must be above 0 when Timer is set (the countdown would end at "
         "once)"},
        {"fourth spawn point in race mode",
         table(level("26", R"("landscape": "coast", "spawns": {"spawnpointplane1": {"at": [0, 0, 0]},
             "spawnpointplane4and5and6and7and8": {"at": [0, 0, 0]}})"),
               "race"),
         "t.json: level 26: spawns.spawnpointplane4and5and6and7and8: not used in race mode"},
        {"zero size",
         table(level("3", R"("landscape": "coast", )" + kSpawns +
                              R"(, "zones": [{"kind": "LN", "at": [0, 1, 0], "size": [10, 0, 10]}])")),
         "t.json: level 3: zones[0].size[1]: size must be above 0 and at most 10000"},
        {"absurd coordinate",
         table(level("3", R"("landscape": "coast", )" + kSpawns +
                              R"(, "zones": [{"kind": "LN", "at": [1e300, 1, 0]}])")),
         "t.json: level 3: zones[0].at[0]: value 1e+300 out of range -100000..100000"},
        {"route too short",
         table(level("3", g + R"(, "autoLanding": {"path": [[0, 0, 0]], "camera": [0, 0, 0]})")),
         "t.json: level 3: autoLanding.path: needs at least 2 points, found 1"},
        {"unknown mode", table(level("3", g), "arcade"),
         "t.json: mode: unknown mode \"arcade\" (career, race, rescue)"},
        {"no levels", table(""), "t.json: levels: no levels"},
        {"level not an object", table("42"), "t.json: levels[0]: expected an object, found number"},
        {"second level bad, whole table refused",
         table(level("3", g) + ", " + level("4", R"("landscape": 5)")),
         "t.json: level 4: landscape: expected a string, found number"},
        {"duplicate index", table(level("3", g) + ", " + level("3", g)),
         "t.json: level 3: index: level index 3 appears twice"},
    };
    for (const BadCase& c : cases) {
        // The JSON is passed in memory; "t.json" is only the label that every expected text begins
        // with.
        LevelTableResult r = parseLevelTable(c.json, "t.json");
        // EXPECT, not ASSERT, so one failing case doesn't hide the ones after it; c.what tells
        // which case it was.
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error.text(), c.error) << c.what;
    }
}

// Anchors belong to a landscape: "lake" exists in the mountains but not on the coast, so the same
// name can be valid in one level and refused in another.
TEST(LevelTableLoader, UnknownAnchorListsTheLandscapesAnchors) {
    LevelTableResult r = parseLevelTable(
        table(level("3", R"("landscape": "coast", )" + kSpawns +
                             R"(, "zones": [{"kind": "WaterIns", "at": {"anchor": "lake"}}])")),
        "t.json");
    ASSERT_FALSE(r.ok());
    // The field is kept apart from the message; text() is what joins file, level, field and
    // message.
    EXPECT_EQ(r.error.field, "zones[0].at.anchor");
    // Only the start of the message is compared, so the coast can gain anchors after runway0
    // without breaking this. With a start position of 0, rfind matches at the very beginning or
    // not at all, and the result is 0 exactly when the message starts with this text.
    EXPECT_EQ(
        r.error.message.rfind("unknown anchor \"lake\" in landscape \"coast\" (known: center, runway0,", 0),
        0u)
        << r.error.message;
}

TEST(LevelTableLoader, SyntaxErrorsAndMissingFilesSayWhere) {
    // The second line is a space, then "levels" in quotes (columns 2 to 9), the colon at 10, a
    // space, the bracket at 12 and the stray brace at 13, which is the column the error must name.
    // Lines and columns both count from 1.
    LevelTableResult r = parseLevelTable("{\"mode\": \"career\",\n \"levels\": [}", "data/career.json");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.text().rfind("data/career.json: parse error at line 2, column 13", 0), 0u)
        << r.error.text();

    // A file that can't be opened comes back as an ordinary failed result, not an exception, and
    // its text has no level or field part.
    LevelTableResult missing = loadLevelTable("/nonexistent/career.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error.text(), "/nonexistent/career.json: cannot open the file");
}

TEST(LevelTableLoader, SampleTablesLoad) {
    // The level counts are lower bounds, so the tables can grow without a change here; the mode
    // must match exactly because it is read from the file's content, not from its name.
    const struct {
        const char* file;
        GameMode mode;
        size_t minLevels;
    } samples[] = {{"career.json", GameMode::Career, 3},
                   {"race.json", GameMode::Race, 1},
                   {"rescue.json", GameMode::Rescue, 1}};
    for (const auto& s : samples) {
        // The path starts from the source directory set at build time, so the test doesn't depend
        // on the directory it is run from.
        LevelTableResult r = loadLevelTable(std::string(SKYHOP_SOURCE_DIR) + "/data/" + s.file);
        ASSERT_TRUE(r.ok()) << r.error.text();
        EXPECT_EQ(r.table->mode, s.mode) << s.file;
        EXPECT_GE(r.table->levels.size(), s.minLevels) << s.file;
        // The landscape named by each level must be in the catalog, or the level would have no
        // ground to be built on.
        for (const LevelEntry& l : r.table->levels)
            EXPECT_NE(LandscapeCatalog::find(l.landscape), nullptr) << s.file;
    }
}

} // namespace
} // namespace content
