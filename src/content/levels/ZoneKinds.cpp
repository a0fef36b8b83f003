/*
 * Holds the fixed vocabulary of placeable things as three separate lists: trigger zones, solid
 * obstacles and plain markers. Each list is a function-local static, built on the first call and
 * constant afterwards, so the lookups can return pointers straight into it. Lookups are linear,
 * case-sensitive comparisons. The zone list also drives ZoneBuilders::table(), which makes one
 * builder row from each entry, so a row added here becomes buildable without further registration.
 * Marker names are converted both ways through one switch.
 */
#include "content/levels/ZoneKinds.h"
#include "game/state/SceneNames.h"

#include <algorithm>

namespace content {

// The vector is never changed after construction, so pointers and references to its rows stay
// valid until static destruction at program exit.
const std::vector<ZoneKind>& zoneKinds() {
    using M = ZoneMarker;
    // Values follow the field order of ZoneKind: name, marker, size, purpose, then an optional
    // colliderEnabled. A row that leaves out the last value gets true. Sizes are full extents, and
    // addMarker derives the visible shape from the entry's size: with the checkpoint's 30 x 30
    // opening the ring's radius is 15.
    static const std::vector<ZoneKind> kinds{
        // The aircraft's trigger reactions.
        {tags::collidewithanim,
         M::None,
         {300, 200, 80},
         "landing choice: pauses and offers automatic landing"},
        {tags::lookat, M::None, {300, 200, 80}, "switches to the camera-point view"},
        {tags::levelcomplete,
         M::None,
         {150, 80, 150},
         "completes the level at once (enabled by automatic landing)",
         false},
        {tags::Z_Down, M::None, {200, 100, 60}, "hides itself when entered"},
        {tags::LN, M::None, {200, 80, 40}, "take-off: frees the aircraft from the ground"},
        {tags::KSPRAY, M::None, {200, 100, 100}, "shows the aircraft's spray"},
        {tags::OffBoolValue, M::None, {200, 100, 60}, "clears the gear-down flag"},
        {tags::Collider, M::None, {120, 60, 120}, "ends the landing animation and completes the level"},
        {tags::Collider111,
         M::None,
         {120, 60, 120},
         "ends the rescue landing animation and completes the level"},
        {tags::OffLandButton, M::None, {250, 150, 60}, "landing hand-over"},
        {tags::checkpoint, M::Ring, {30, 30, 8}, "a checkpoint ring; named \"Drop\" or \"NW\" for the tasks"},
        {tags::checkforAi, M::None, {300, 200, 60}, "race: wakes the opponents"},
        {tags::completelvl, M::Gate, {70, 40, 12}, "the finish zone"},
        {tags::WaterIns, M::Beacon, {160, 40, 160}, "water pick-up notice"},
        {tags::ClickGear, M::None, {300, 200, 60}, "prompts to raise the gear"},
        {tags::ClickGeardown, M::None, {300, 200, 60}, "prompts to lower the gear"},
        {tags::autogeardown, M::None, {300, 200, 60}, "hides itself when entered"},
        {tags::fireon, M::None, {400, 250, 400}, "shows the fire and its notice"},
        {tags::steady, M::None, {400, 300, 60}, "tutorial hint: hold steady"},
        {tags::updowntag, M::None, {400, 300, 60}, "tutorial hint: up and down"},
        {tags::lftright, M::None, {400, 300, 60}, "tutorial hint: left and right"},
        {tags::waterpresureeffect, M::None, {200, 100, 200}, "water pressure effect while inside"},
        {tags::showcutscene, M::None, {300, 200, 60}, "shows the land-here notice"},
        // Auto-flying aircraft and cut-scenes.
        {tags::AutoflyingTrig,
         M::None,
         {300, 200, 60},
         "lifts auto-flying aircraft; ends the rescue cut-scene"},
        {tags::PlaneCrash, M::None, {100, 100, 100}, "crashes an auto-flying aircraft"},
        {tags::TruckWheelAnim, M::None, {8, 6, 8}, "stops the fire truck"},
        // Route followers (race opponents and traffic).
        {tags::completeleveltrigger, M::None, {80, 60, 20}, "an opponent finished"},
        {tags::endingpoint, M::None, {100, 80, 20}, "opponent speed zone (stop or 120)"},
        {tags::et, M::None, {100, 80, 20}, "opponent speed zone 220"},
        {tags::fastagain, M::None, {100, 80, 20}, "opponent speed zone 320"},
        {tags::failing, M::None, {100, 80, 20}, "an opponent got here first: the player fails"},
        {tags::speedfastbtnonn, M::None, {100, 80, 20}, "shows the race fast-forward button"},
    };
    return kinds;
}

// Returns null for an unknown name, so check before use. If two rows shared a name, the first
// would win.
const ZoneKind* findZoneKind(std::string_view name) {
    for (const ZoneKind& k : zoneKinds())
        if (k.name == name) return &k;
    return nullptr;
}

// The one source of marker spellings; parseZoneMarker compares against these results, so a word
// changed here changes what is accepted too.
const char* zoneMarkerName(ZoneMarker m) {
    switch (m) {
    case ZoneMarker::None:
        return "none";
    case ZoneMarker::Ring:
        return "ring";
    case ZoneMarker::Gate:
        return "gate";
    case ZoneMarker::Arrow:
        return "arrow";
    case ZoneMarker::Beacon:
        return "beacon";
    }
    // Reached only by a value outside the listed cases. A new enumerator without its own case
    // would also be spelled "none".
    return "none";
}

// Tries each marker's name in turn. A new enumerator must be added to this list as well, or its
// name will not parse. "none" is a successful parse, so tell it from an unknown word by the return
// value.
bool parseZoneMarker(std::string_view name, ZoneMarker& out) {
    for (ZoneMarker m :
         {ZoneMarker::None, ZoneMarker::Ring, ZoneMarker::Gate, ZoneMarker::Arrow, ZoneMarker::Beacon})
        if (name == zoneMarkerName(m)) {
            out = m;
            return true;
        }
    // Nothing matched: out keeps whatever the caller had in it.
    return false;
}

// Kept apart from the zone kinds: these rows carry no marker or collider setting, and ZoneBuilders
// makes no builder for them.
const std::vector<ObstacleKind>& obstacleKinds() {
    static const std::vector<ObstacleKind> kinds{
        {"building", {24, 30, 24}, "a block of flats"},
        {"tower", {10, 80, 10}, "a red and white mast"},
        {"pylon", {6, 50, 6}, "a pylon to fly around"},
        {"wall", {60, 20, 4}, "a wall to fly over"},
        {"balloon", {16, 20, 16}, "a tethered balloon"},
        {"spot", {40, 0.5f, 40}, "an extra landing spot named \"Spot\""},
    };
    return kinds;
}

// Same contract as findZoneKind: a pointer into the static list, or null.
const ObstacleKind* findObstacleKind(std::string_view name) {
    for (const ObstacleKind& k : obstacleKinds())
        if (k.name == name) return &k;
    return nullptr;
}

// "arrow" and "beacon" are also ZoneMarker names, but the lists are independent: adding a word
// here does not make it a zone marker.
const std::vector<std::string_view>& markerKinds() {
    static const std::vector<std::string_view> kinds{"arrow", "beacon", tags::Respawn};
    return kinds;
}

bool isMarkerKind(std::string_view name) {
    const auto& k = markerKinds();
    return std::find(k.begin(), k.end(), name) != k.end();
}

} // namespace content
