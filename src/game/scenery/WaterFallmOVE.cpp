#include "game/scenery/WaterFallmOVE.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/scenery/SightOnly.h"

using namespace engine;

void WaterFallmOVE::onFixedUpdate() {
    if (!scroll || scenery::nobodyWatches()) return; // the scrolling picture is only seen
    auto* r = getComponent<Renderer>();
    if (!r) return;
    auto m = r->material();
    if (!m) return;
    const float t = static_cast<float>(Time::time());
    m->setMainTextureOffset({t * horizontalScrollSpeed, t * verticalScrollSpeed});
}
