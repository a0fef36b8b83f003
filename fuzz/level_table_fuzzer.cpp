// libFuzzer target: the level-table loader must refuse or accept any bytes without crashing,
// and a refusal must always say why; an accepted table must hold only what the builders know.
// The tables' quick JSON reader must take exactly the texts the general library takes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/levels/JsonDocument.h"
#include "content/levels/LevelTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (content::JsonDocument::parse(text).has_value() != nlohmann::json::accept(text.begin(), text.end()))
        __builtin_trap();
    content::LevelTableResult r = content::parseLevelTable(text, "fuzz.json");
    if (!r.ok()) {
        if (r.error.message.empty() || r.error.text().find("fuzz.json") != 0) __builtin_trap();
        return 0;
    }
    const content::LevelTable& t = *r.table;
    if (t.levels.empty()) __builtin_trap();
    for (const content::LevelEntry& l : t.levels) {
        if (l.index < content::firstLevelIndex(t.mode) || l.index > content::lastLevelIndex(t.mode))
            __builtin_trap();
        for (const content::ZoneEntry& z : l.zones)
            if (!content::findZoneKind(z.kind) || !(z.size.x > 0 && z.size.y > 0 && z.size.z > 0))
                __builtin_trap();
        for (const content::OpponentEntry& o : l.opponents)
            if (o.RestartingPoint < 0 || o.RestartingPoint >= static_cast<int>(o.route.size()))
                __builtin_trap();
    }
    return 0;
}
