/*
 * On its first update, switches on the "Clouds" and "Plane1Rain" children of the objects named
 * "Weather", then disables itself so it runs once.
 */
#include "content/landscape/LandscapeLifeWeatherPreview.h"

#include "engine/core/GameObject.h"

namespace content {

void LandscapeLifeWeatherPreview::onUpdate() {
    if (done_) return;
    done_ = true;
    for (engine::GameObject* g : engine::allGameObjects())
        if (g->name() == "Weather")
            for (const char* part : {"Clouds", "Plane1Rain"})
                if (engine::GameObject* p = g->child(part)) p->setActive(true);
    enabled = false;
}

} // namespace content
