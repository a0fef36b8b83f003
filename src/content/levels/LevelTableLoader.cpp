/*
 * Reads a level table's JSON into a LevelTable, or into an error naming the file, the level and
 * the field. loadLevelTable reads the bytes and keeps the latest result for each path;
 * parseLevelTable makes a JsonDocument and gives its root to table, which calls level for each
 * entry, and that calls zone, obstacle, marker, opponent and placement. Objects are read through
 * Fields, whose finish must come after the last field is taken. The first fault throws a Failure
 * that unwinds to parseLevelTable, while label, set by level, tells which level was being read.
 */
#include "content/levels/LevelTableLoader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeGenerator.h"
#include "content/levels/JsonDocument.h"
#include "game/state/LevelIndex.h"

namespace content {

namespace {

using json = nlohmann::json;
using engine::Vector3;

constexpr double kMaxCoordinate = 100000.0; // metres; keeps every position finite and sane
// 8 * 1,048,576 = 8,388,608 bytes; a text of exactly that size still passes.
constexpr size_t kMaxInput = 8u << 20;

// Thrown inside the loader only; parseLevelTable turns it into the error value.
struct Failure {
    std::string field;
    std::string message;
};

// Makes text from the file fit for a one-line message: control characters and quotes become '?',
// and a 70-byte name is cut to its first 64 bytes followed by "..." inside the closing quote.
std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s.substr(0, 64))
        out += (static_cast<unsigned char>(c) < 0x20 || c == '"') ? '?' : c;
    if (s.size() > 64) out += "...";
    return out + "\"";
}

// Where a field is: "zones[3].kind". Its text is made only when an error names it (a table has
// thousands of fields and no error); a path points at its parent, which outlives it.
class FieldPath {
  public:
    // Converts implicitly so that callers can pass a plain literal such as "index" as a field. The
    // text is not copied and must outlive the path.
    FieldPath(const char* text) : text_(text) {}
    FieldPath(const FieldPath& parent, std::string_view key) : parent_(&parent), text_(key) {}
    FieldPath(const FieldPath& parent, size_t index) : parent_(&parent), index_(index), isIndex_(true) {}

    // Builds the text from the outermost parent inwards. An empty root adds no dot, so "" then
    // "zones", 3 and "kind" gives "zones", "zones[3]" and at last "zones[3].kind".
    std::string str() const {
        if (!parent_) return std::string(text_);
        std::string base = parent_->str();
        if (isIndex_) return base + "[" + std::to_string(index_) + "]";
        if (base.empty()) return std::string(text_);
        return base + "." + std::string(text_);
    }

  private:
    const FieldPath* parent_ = nullptr;
    std::string_view text_;
    size_t index_ = 0;
    bool isIndex_ = false;
};

// The path becomes text before the throw, because its parents live in stack frames that the
// unwinding destroys.
[[noreturn]] void fail(const FieldPath& field, std::string message) {
    throw Failure{field.str(), std::move(message)};
}

using Kind = JsonValue::Kind;

void expectType(const JsonValue& v, const FieldPath& field, Kind t, const char* what) {
    // Kind::Float stands for any number here, so whole numbers pass as well.
    bool ok = v.kind() == t || (t == Kind::Float && v.is_number());
    if (!ok) fail(field, std::string("expected ") + what + ", found " + v.type_name());
}

double number(const JsonValue& v, const FieldPath& field, double lo, double hi) {
    if (!v.is_number()) fail(field, std::string("expected a number, found ") + v.type_name());
    double d = v.number();
    // Both limits are included. The finite test comes first because a NaN would slip through the
    // two comparisons.
    if (!std::isfinite(d) || d < lo || d > hi) {
        std::ostringstream s;
        s << "value " << d << " out of range " << lo << ".." << hi;
        fail(field, s.str());
    }
    return d;
}

// Takes only numbers written as whole ones: 2.0 is read as a double and refused as "a fraction".
// hi must not be negative, since it is cast to unsigned for the first range check.
long long integer(const JsonValue& v, const FieldPath& field, long long lo, long long hi) {
    if (!v.is_number_integer())
        fail(field,
             std::string("expected a whole number, found ") + (v.is_number() ? "a fraction" : v.type_name()));
    // Checked before the signed conversion, which would turn 18446744073709551615 into -1 and put
    // the wrong value into the range test and the message.
    if (v.is_number_unsigned() && v.unsignedInteger() > static_cast<unsigned long long>(hi))
        fail(field, "value " + std::to_string(v.unsignedInteger()) + " out of range " + std::to_string(lo) +
                        ".." + std::to_string(hi));
    long long n = v.integer();
    if (n < lo || n > hi)
        fail(field, "value " + std::to_string(n) + " out of range " + std::to_string(lo) + ".." +
                        std::to_string(hi));
    return n;
}

// One JSON object being read: fields are taken by name and whatever is left over at the end
// is an unknown field (a typo the designer wants to hear about). Keys starting with "_" and
// "comment" are notes for people.
class Fields {
  public:
    Fields(const JsonValue& obj, const FieldPath& path) : obj_(obj), path_(path) {
        if (!obj_.is_object()) fail(path_, std::string("expected an object, found ") + obj_.type_name());
    }
    // Looking a key up is what marks it as known to finish, whether or not its value turns out
    // valid. A key written with null is present and returns a value, so it fails the caller's type
    // check instead of getting the default.
    const JsonValue* get(std::string_view key) {
        const JsonValue* v = obj_.find(key);
        if (!v) return v;
        // The first 16 fields go into the fixed array; a 17th would go to the vector.
        if (taken_ < std::size(used_))
            used_[taken_++] = v;
        else
            usedMore_.push_back(v);
        return v;
    }
    const JsonValue& require(std::string_view key) {
        const JsonValue* v = get(key);
        if (!v) fail(field(key), "missing field");
        return *v;
    }
    FieldPath field(std::string_view key) const { return FieldPath(path_, key); }

    bool boolean(std::string_view key, bool def) {
        const JsonValue* v = get(key);
        if (!v) return def;
        expectType(*v, field(key), Kind::Boolean, "true or false");
        return v->boolean();
    }
    // The default is returned without a range check, so it has to be valid by itself.
    double num(std::string_view key, double def, double lo, double hi) {
        const JsonValue* v = get(key);
        return v ? number(*v, field(key), lo, hi) : def;
    }
    long long integ(std::string_view key, long long def, long long lo, long long hi) {
        const JsonValue* v = get(key);
        return v ? integer(*v, field(key), lo, hi) : def;
    }
    std::string str(std::string_view key, const std::string& def) {
        const JsonValue* v = get(key);
        if (!v) return def;
        expectType(*v, field(key), Kind::String, "a string");
        return std::string(v->string());
    }
    std::string requireStr(std::string_view key) {
        const JsonValue& v = require(key);
        expectType(v, field(key), Kind::String, "a string");
        std::string s(v.string());
        if (s.empty()) fail(field(key), "must not be empty");
        return s;
    }
    // The first field left over, in the order of their names (as a sorted map lists them).
    void finish() const {
        const JsonValue* unknown = nullptr;
        for (const JsonValue& m : obj_) {
            const std::string_view k = m.key();
            if (k == "comment" || (!k.empty() && k[0] == '_') || taken(k)) continue;
            // Keeps the smallest name seen so far: with "zeta" before "alpha" left over in the
            // text, the error names "alpha".
            if (!unknown || k < unknown->key()) unknown = &m;
        }
        if (unknown) fail(field(unknown->key()), "unknown field " + quote(unknown->key()));
    }

  private:
    // A key the text repeats is one field: taken when any of its copies was.
    bool taken(std::string_view key) const {
        // Compares the keys, not the addresses: find returns the last copy of a repeated key, so
        // an earlier copy is a different member.
        for (size_t i = 0; i < taken_; ++i)
            if (used_[i]->key() == key) return true;
        for (const JsonValue* v : usedMore_)
            if (v->key() == key) return true;
        return false;
    }

    const JsonValue& obj_;
    // A copy, because callers pass temporaries such as "flags" or s.field(key). Its parent is
    // still only pointed at and must outlive this object.
    FieldPath path_;
    // The fields taken: an object has a handful, kept here without asking the heap.
    const JsonValue* used_[16];
    // Only the first taken_ entries of used_ are set; the rest are uninitialised and must not be
    // read.
    size_t taken_ = 0;
    std::vector<const JsonValue*> usedMore_;
};

// The braces evaluate their items from left to right, so with several bad components the error
// names the first one.
Vector3 vector3(const JsonValue& v, const FieldPath& field, double lo, double hi) {
    if (!v.is_array()) fail(field, std::string("expected [x, y, z], found ") + v.type_name());
    if (v.size() != 3) fail(field, "expected [x, y, z], found " + std::to_string(v.size()) + " numbers");
    return {static_cast<float>(number(v[0], FieldPath(field, size_t{0}), lo, hi)),
            static_cast<float>(number(v[1], FieldPath(field, size_t{1}), lo, hi)),
            static_cast<float>(number(v[2], FieldPath(field, size_t{2}), lo, hi))};
}

// Reads with the wide coordinate range first, so that a zero or negative size gets the message
// below: [10, 0, 5] fails at "size[1]".
Vector3 size3(const JsonValue& v, const FieldPath& field) {
    Vector3 s = vector3(v, field, -kMaxCoordinate, kMaxCoordinate);
    for (int i = 0; i < 3; ++i)
        if (!(s[i] > 0.0f) || s[i] > 10000.0f)
            fail(FieldPath(field, static_cast<size_t>(i)), "size must be above 0 and at most 10000");
    return s;
}

// The landscape a level sits in: anchors are checked against it.
struct LandscapeContext {
    const LandscapeParams* params = nullptr;
    std::vector<std::string> anchors;
};

// Returns quietly on an exact match and otherwise always throws.
void checkAnchor(const std::string& anchor, const FieldPath& field, const LandscapeContext& land) {
    for (const std::string& a : land.anchors)
        if (a == anchor) return;
    const std::string& lname = land.params->name;
    // "runway<N>..." with N past the last runway is an index out of range, not a typo.
    if (anchor.rfind("runway", 0) == 0) {
        // 6 is the length of "runway". For "runway12x" end moves from 6 to 8 and digits is "12";
        // at most ten digits are taken. With no digit there, as in "runwayx", the name goes on to
        // the list of known anchors.
        size_t end = 6;
        while (end < anchor.size() && end < 16 && std::isdigit(static_cast<unsigned char>(anchor[end])))
            ++end;
        if (end > 6) {
            std::string digits = anchor.substr(6, end - 6);
            size_t count = land.params->runways.size();
            fail(field, "runway " + digits + " out of range: landscape " + quote(lname) + " has " +
                            std::to_string(count) + (count == 1 ? " runway" : " runways"));
        }
    }
    std::string known;
    for (const std::string& a : land.anchors)
        known += (known.empty() ? "" : ", ") + a;
    fail(field,
         "unknown anchor " + quote(anchor) + " in landscape " + quote(lname) + " (known: " + known + ")");
}

// The array form is a bare world position with no anchor and aboveGround left false; the object
// form must name an anchor. The rotation is not read here but from the object around the
// placement, so a "rotation" written inside "at" is an unknown field.
PlacementEntry placement(const JsonValue& v, const FieldPath& field, const LandscapeContext& land) {
    PlacementEntry p;
    if (v.is_array()) {
        p.offset = vector3(v, field, -kMaxCoordinate, kMaxCoordinate);
        return p;
    }
    if (!v.is_object())
        fail(field, std::string("expected [x, y, z] or {\"anchor\": ...}, found ") + v.type_name());
    Fields f(v, field);
    p.anchor = f.requireStr("anchor");
    checkAnchor(p.anchor, f.field("anchor"), land);
    if (const JsonValue* o = f.get("offset"))
        p.offset = vector3(*o, f.field("offset"), -kMaxCoordinate, kMaxCoordinate);
    p.aboveGround = f.boolean("aboveGround", false);
    f.finish();
    return p;
}

// Takes the field from the enclosing entry's Fields, so it must run before that entry's finish.
// The limit allows ten full turns either way.
Vector3 rotation(Fields& f) {
    const JsonValue* r = f.get("rotation");
    return r ? vector3(*r, f.field("rotation"), -3600, 3600) : Vector3{};
}

// An absent key means no calls, which leaves the caller's list empty. The path given to fn is a
// temporary, as is its parent: fn may use it during the call but must not keep it.
template <class F> void eachIn(Fields& f, std::string_view key, F&& fn) {
    const JsonValue* arr = f.get(key);
    if (!arr) return;
    expectType(*arr, f.field(key), Kind::Array, "an array");
    for (size_t i = 0; i < arr->size(); ++i)
        fn((*arr)[i], FieldPath(f.field(key), i));
}

ZoneEntry zone(const JsonValue& v, const FieldPath& field, const LandscapeContext& land) {
    Fields f(v, field);
    ZoneEntry z;
    // The kind is read first because it supplies the defaults for size, marker and collider below.
    z.kind = f.requireStr("kind");
    const ZoneKind* kind = findZoneKind(z.kind);
    if (!kind) fail(f.field("kind"), "unknown zone kind " + quote(z.kind));
    z.name = f.str("name", "");
    z.at = placement(f.require("at"), f.field("at"), land);
    // Has to follow the line above, which replaces the whole of z.at and would wipe out a rotation
    // set earlier.
    z.at.rotation = rotation(f);
    z.size = kind->size;
    if (const JsonValue* s = f.get("size")) z.size = size3(*s, f.field("size"));
    z.marker = kind->marker;
    if (const JsonValue* m = f.get("marker")) {
        expectType(*m, f.field("marker"), Kind::String, "a string");
        if (!parseZoneMarker(std::string(m->string()), z.marker))
            fail(f.field("marker"),
                 "unknown marker " + quote(m->string()) + " (none, ring, gate, arrow, beacon)");
    }
    z.colliderEnabled = f.boolean("enabled", kind->colliderEnabled);
    z.active = f.boolean("active", true);
    f.finish();
    return z;
}

ObstacleEntry obstacle(const JsonValue& v, const FieldPath& field, const LandscapeContext& land) {
    Fields f(v, field);
    ObstacleEntry o;
    o.kind = f.requireStr("kind");
    const ObstacleKind* kind = findObstacleKind(o.kind);
    if (!kind) fail(f.field("kind"), "unknown obstacle kind " + quote(o.kind));
    o.name = f.str("name", "");
    o.at = placement(f.require("at"), f.field("at"), land);
    o.at.rotation = rotation(f);
    // The kind's own size holds unless the entry writes one, as for zones.
    o.size = kind->size;
    if (const JsonValue* s = f.get("size")) o.size = size3(*s, f.field("size"));
    f.finish();
    return o;
}

MarkerEntry marker(const JsonValue& v, const FieldPath& field, const LandscapeContext& land) {
    Fields f(v, field);
    MarkerEntry m;
    m.kind = f.requireStr("kind");
    if (!isMarkerKind(m.kind))
        fail(f.field("kind"), "unknown marker kind " + quote(m.kind) + " (arrow, beacon, Respawn)");
    m.name = f.str("name", "");
    m.at = placement(f.require("at"), f.field("at"), land);
    m.at.rotation = rotation(f);
    // A marker kind brings no size of its own here, so scale starts from 1 for every kind.
    m.scale = static_cast<float>(f.num("scale", 1.0, 0.01, 100.0));
    f.finish();
    return m;
}

std::vector<PlacementEntry> route(const JsonValue& v, const FieldPath& field, const LandscapeContext& land,
                                  size_t minPoints) {
    expectType(v, field, Kind::Array, "an array of points");
    // Counted before any point is read, so a list that is too short is reported as such even when
    // its points are faulty too.
    if (v.size() < minPoints)
        fail(field,
             "needs at least " + std::to_string(minPoints) + " points, found " + std::to_string(v.size()));
    std::vector<PlacementEntry> out;
    for (size_t i = 0; i < v.size(); ++i)
        out.push_back(placement(v[i], FieldPath(field, i), land));
    return out;
}

OpponentEntry opponent(const JsonValue& v, const FieldPath& field, const LandscapeContext& land) {
    Fields f(v, field);
    OpponentEntry o;
    o.name = f.requireStr("name");
    // The default comes from OpponentEntry itself, so an absent field passes the check below.
    o.follower = f.str("follower", o.follower);
    if (o.follower != "TrafficController" && o.follower != "newtrafficrace")
        fail(f.field("follower"),
             "expected \"TrafficController\" or \"newtrafficrace\", found \"" + o.follower + "\"");
    o.aircraft = static_cast<int>(f.integ("aircraft", 1, state::kFirstAircraft, state::kLastAircraft));
    o.speed = static_cast<float>(f.num("speed", 300.2, 0.1, 10000.0));
    // Must come before RestartingPoint, whose upper limit is the last waypoint: five points allow
    // 0 to 4. The minimum of two points also keeps that limit from going negative.
    o.route = route(f.require("route"), f.field("route"), land, 2);
    o.RestartingPoint =
        static_cast<int>(f.integ("RestartingPoint", 0, 0, static_cast<long long>(o.route.size()) - 1));
    f.finish();
    return o;
}

// Reads one level and reports through label, which is set before anything can throw. It starts as,
// say, "levels[3]" and becomes "level 28" once the index is readable.
LevelEntry level(const JsonValue& v, size_t position, GameMode mode, std::string& label) {
    label = "levels[" + std::to_string(position) + "]";
    Fields f(v, "");
    LevelEntry l;
    const JsonValue& idx = f.require("index");
    // Errors name the level by its index as soon as there is a readable one.
    if (idx.is_number_integer() && !(idx.is_number_unsigned() && idx.unsignedInteger() > INT_MAX))
        label = "level " + std::to_string(idx.integer());
    l.index = static_cast<int>(integer(idx, "index", firstLevelIndex(mode), lastLevelIndex(mode)));

    // Needs l.index from the line above: rescue index 40 defaults to "Level4". The default is
    // never empty, so the next check only catches a name written as "".
    l.name = f.str("name", "Level" + std::to_string(shownLevelNumber(mode, l.index)));
    if (l.name.empty()) fail("name", "must not be empty");
    l.objective = f.str("objective", "");
    l.landscape = f.requireStr("landscape");
    LandscapeContext land;
    // The landscape comes before every placement in the level, since checkAnchor compares against
    // the anchors gathered from it.
    land.params = LandscapeCatalog::find(l.landscape);
    if (!land.params) {
        std::string known;
        for (const std::string& n : LandscapeCatalog::names())
            known += (known.empty() ? "" : ", ") + n;
        fail("landscape", "unknown landscape " + quote(l.landscape) + " (known: " + known + ")");
    }
    land.anchors = LandscapeGenerator::anchorNames(*land.params);

    {
        Fields s(f.require("spawns"), "spawns");
        // An absent point stays empty here, and LevelBuilder then uses the first one in its place.
        // A point that is present must be an object with "at" and, if wanted, "rotation".
        auto point = [&](const char* key) -> std::optional<PlacementEntry> {
            const JsonValue* p = s.get(key);
            if (!p) return std::nullopt;
            Fields pf(*p, s.field(key));
            PlacementEntry entry = placement(pf.require("at"), pf.field("at"), land);
            entry.rotation = rotation(pf);
            pf.finish();
            return entry;
        };
        auto first = point("spawnpointplane1");
        if (!first) fail(s.field("spawnpointplane1"), "missing field");
        l.spawns.spawnpointplane1 = *first;
        l.spawns.spawnpointplane2 = point("spawnpointplane2");
        l.spawns.spawnpointplane3and4 = point("spawnpointplane3and4");
        // Tests only for presence, so a race or rescue level gets this message even when the point
        // itself is malformed. Taking the key again below does no harm, as taken only looks for a
        // match.
        if (s.get("spawnpointplane4and5and6and7and8") && mode != GameMode::Career)
            fail(s.field("spawnpointplane4and5and6and7and8"),
                 std::string("not used in ") + gameModeName(mode) + " mode");
        l.spawns.spawnpointplane4and5and6and7and8 = point("spawnpointplane4and5and6and7and8");
        s.finish();
    }

    if (const JsonValue* fl = f.get("flags")) {
        Fields g(*fl, "flags");
        l.flags.Timer = g.boolean("Timer", false);
        l.flags.TimerValue = static_cast<float>(g.num("TimerValue", 0.0, 0.0, 36000.0));
        l.flags.FireFightee = g.boolean("FireFightee", false);
        l.flags.Goods = g.boolean("Goods", false);
        l.flags.SpotLanding = g.boolean("SpotLanding", false);
        l.flags.landinglvl = g.boolean("landinglvl", false);
        l.flags.racebool = g.boolean("racebool", false);
        // Timer without TimerValue fails too, because the value then defaults to 0. With Timer
        // off, a value of 0 is fine.
        if (l.flags.Timer && !(l.flags.TimerValue > 0.0f))
            fail("flags.TimerValue", "must be above 0 when Timer is set (the countdown would end at once)");
        g.finish();
    }

    eachIn(f, "zones",
           [&](const JsonValue& z, const FieldPath& field) { l.zones.push_back(zone(z, field, land)); });
    eachIn(f, "obstacles", [&](const JsonValue& o, const FieldPath& field) {
        l.obstacles.push_back(obstacle(o, field, land));
    });
    eachIn(f, "markers",
           [&](const JsonValue& m, const FieldPath& field) { l.markers.push_back(marker(m, field, land)); });
    eachIn(f, "opponents", [&](const JsonValue& o, const FieldPath& field) {
        l.opponents.push_back(opponent(o, field, land));
    });

    if (const JsonValue* a = f.get("autoLanding")) {
        Fields g(*a, "autoLanding");
        AutoLandingEntry entry;
        // Once the block is present, both a path of at least two points and a camera are required.
        entry.path = route(g.require("path"), "autoLanding.path", land, 2);
        entry.camera = placement(g.require("camera"), "autoLanding.camera", land);
        g.finish();
        l.autoLanding = entry;
    }

    if (const JsonValue* w = f.get("weather")) {
        Fields g(*w, "weather");
        std::string sky = g.str("sky", "landscape");
        // The word "landscape" has the same effect as leaving the field out: sky stays empty, and
        // the landscape's own sky is meant.
        if (sky != "landscape") {
            SkyKind k;
            if (!parseSkyKind(sky, k))
                fail("weather.sky",
                     "unknown sky " + quote(sky) + " (landscape, Day, Cloudy, Dusk, Storm, Night)");
            l.weather.sky = k;
        }
        l.weather.fogScale = static_cast<float>(g.num("fogScale", 1.0, 0.0, 10.0));
        g.finish();
    }
    // Runs last, so a misspelt optional field is reported only after the known fields have been
    // read without a fault.
    f.finish();
    return l;
}

LevelTable table(const JsonValue& root, const std::string& file, std::string& label) {
    Fields f(root, "");
    LevelTable t;
    t.file = file;
    if (const JsonValue* fmt = f.get("format")) integer(*fmt, "format", 1, 1);
    // The mode is needed before any level is read, since it sets the range of allowed indices.
    std::string mode = f.requireStr("mode");
    if (mode == "career")
        t.mode = GameMode::Career;
    else if (mode == "race")
        t.mode = GameMode::Race;
    else if (mode == "rescue")
        t.mode = GameMode::Rescue;
    else
        fail("mode", "unknown mode " + quote(mode) + " (career, race, rescue)");
    const JsonValue& levels = f.require("levels");
    expectType(levels, "levels", Kind::Array, "an array");
    if (levels.empty()) fail("levels", "no levels");
    // Closed before the loop, so a stray top-level field is reported ahead of faults inside the
    // levels and without a level's label.
    f.finish();
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelEntry l = level(levels[i], i, t.mode, label);
        // The label still names the level just read, so the second copy of 5 gives "level 5:
        // index: level index 5 appears twice" after the file name.
        if (t.find(l.index)) fail("index", "level index " + std::to_string(l.index) + " appears twice");
        t.levels.push_back(std::move(l));
        label.clear();
    }
    return t;
}

std::string stripJsonPrefix(std::string s) {
    // "[json.exception.parse_error.101] parse error at line 1, ..." -> "parse error at line 1, ..."
    if (!s.empty() && s[0] == '[') {
        // Without a "] " to end the prefix, the message is returned whole.
        size_t close = s.find("] ");
        if (close != std::string::npos) s = s.substr(close + 2);
    }
    return s;
}

} // namespace

// Joins the parts with ": " and leaves out an empty level or field, as in "race.json: level 28:
// name: must not be empty".
std::string LevelTableError::text() const {
    std::string out = file;
    if (!level.empty()) out += ": " + level;
    if (!field.empty()) out += ": " + field;
    return out + ": " + message;
}

// The table is assigned only after the whole text has been read without a fault. error.file is
// filled on success as well, so it does not tell that something failed.
LevelTableResult parseLevelTable(std::string_view text, const std::string& file) {
    LevelTableResult result;
    result.error.file = file;
    if (text.size() > kMaxInput) {
        result.error.message = "file too large (" + std::to_string(text.size()) + " bytes)";
        return result;
    }
    std::string label;
    try {
        // Level tables are read by the quick reader; a text it does not take is handed to the
        // general library, which says what is wrong with it (its messages are the ones players
        // and designers know). Should the library take it after all, its own reading is read.
        std::optional<JsonDocument> doc = JsonDocument::parse(text);
        // Declared outside the if because doc's strings may point into it until table has copied
        // them.
        std::string again;
        if (!doc) {
            again = json::parse(text.begin(), text.end()).dump();
            doc = JsonDocument::parse(again);
            if (!doc) throw std::runtime_error("the text could not be read");
        }
        result.table = table(doc->root(), file, label);
    } catch (const Failure& f) {
        result.error.level = label;
        result.error.field = f.field;
        result.error.message = f.message;
    } catch (const json::exception& e) {
        // This handler has to stand ahead of the one for std::exception, its base class, or the
        // library's messages would keep their prefix and gain "cannot read: ".
        result.error.level = label;
        result.error.message = stripJsonPrefix(e.what());
    } catch (const std::exception& e) {
        result.error.level = label;
        result.error.message = std::string("cannot read: ") + e.what();
    }
    return result;
}

LevelTableResult loadLevelTable(const std::string& path) {
    // Opened at its end so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        LevelTableResult r;
        r.error.file = path;
        r.error.message = "cannot open the file";
        return r;
    }
    // Read in one piece as far as its size says, then whatever else is there (a file that is
    // still growing, or one whose size cannot be told).
    std::string text;
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        // Cuts the text to the bytes that really arrived, in case the file has become shorter
        // since its size was taken.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    char more[4096];
    // A short last block makes read fail but still counts its bytes, hence the second test: 5000
    // further bytes arrive as 4096, then 904, then 0, which ends the loop.
    while (in.read(more, sizeof more) || in.gcount() > 0)
        text.append(more, static_cast<size_t>(in.gcount()));
    // The start-up checks every table and each level scene reads its own again on every load:
    // the same text is parsed once. A changed file is parsed afresh.
    static std::mutex m;
    // Holds the text beside its result, failed results included, with one entry for each path as
    // it is spelled.
    static std::map<std::string, std::pair<std::string, LevelTableResult>> parsed;
    // Held through the parse as well, so a second thread asking for the same text waits and then
    // finds the kept result.
    std::lock_guard<std::mutex> lock(m);
    if (auto it = parsed.find(path); it != parsed.end() && it->second.first == text) return it->second.second;
    auto& kept = parsed[path];
    // Must come before the move on the next line, which takes the text away. The result can
    // outlive the text because the table's strings are copies.
    kept.second = parseLevelTable(text, path);
    kept.first = std::move(text);
    return kept.second;
}

} // namespace content
