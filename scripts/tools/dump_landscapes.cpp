// dump_landscapes: prints each landscape's runway, landing spot, anchors and the ground height
// around the runway, for laying out a level's route by hand (data/README.md says how the
// level tables place things). Built with everything else: build/dump_landscapes.
#include <cstdio>

#include "content/landscape/LandscapeLayout.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/Runway.h"

using namespace content;

int main() {
    for (const char* name : {"coast", "mountains", "city", "desert", "night"}) {
        auto layout = LandscapeLibrary::layout(name);
        if (!layout) continue;
        const LandscapeLayout& L = *layout;
        const Runway* r = L.runway(0);
        std::printf("%s runway0 start %.0f %.0f %.0f end %.0f %.0f %.0f heading %.0f spot %.0f %.0f %.0f\n",
                    name, r->start.x, r->start.y, r->start.z, r->end.x, r->end.y, r->end.z, r->heading(),
                    L.spot.x, L.spot.y, L.spot.z);
        for (const auto& [n, a] : L.anchors)
            std::printf("  anchor %s %.0f %.0f %.0f h%.0f\n", n.c_str(), a.position.x, a.position.y,
                        a.position.z, a.heading);
        engine::Vector3 dir = r->direction(), right = engine::Vector3::cross(engine::Vector3::up(), dir);
        std::printf("  ground relative to runway (rows: along -3000..5000 step 500; cols: right -2500..2500 "
                    "step 500)\n");
        for (int along = 5000; along >= -3000; along -= 500) {
            std::printf("  %5d:", along);
            for (int side = -2500; side <= 2500; side += 500) {
                engine::Vector3 p =
                    r->start + dir * static_cast<float>(along) + right * static_cast<float>(side);
                std::printf(" %5.0f", L.groundHeight(p.x, p.z) - r->start.y);
            }
            std::printf("\n");
        }
    }
    return 0;
}
