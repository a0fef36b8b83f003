/*
 * Maps sky kinds to their table names and back; parsing compares against skyKindName, so both
 * directions share one spelling.
 */
#include "content/landscape/LandscapeLook.h"

namespace content {

const char* skyKindName(SkyKind k) {
    switch (k) {
    case SkyKind::None:
        return "None";
    case SkyKind::Day:
        return "Day";
    case SkyKind::Cloudy:
        return "Cloudy";
    case SkyKind::Dusk:
        return "Dusk";
    case SkyKind::Storm:
        return "Storm";
    case SkyKind::Night:
        return "Night";
    }
    return "Day";
}

bool parseSkyKind(const std::string& name, SkyKind& out) {
    for (SkyKind k : {SkyKind::Day, SkyKind::Cloudy, SkyKind::Dusk, SkyKind::Storm, SkyKind::Night})
        if (name == skyKindName(k)) {
            out = k;
            return true;
        }
    // "None" is not in the list either, so it fails too, and `out` keeps its old value.
    return false;
}

} // namespace content
