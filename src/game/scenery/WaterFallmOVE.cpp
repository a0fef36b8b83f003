#include "game/scenery/WaterFallmOVE.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

void WaterFallmOVE::onFixedUpdate() {
    // The scrolling picture is only seen: off every picture it stays, and back in view it is
    // where the clock says.
    double unused = 0.0;
    if (!scroll || !sight_.due(gameObject(), Time::deltaTime(), unused)) return;
    auto* r = getComponent<Renderer>();
    if (!r) return;
    auto m = r->material();
    if (!m) return;
    const float t = static_cast<float>(Time::time());
    m->setMainTextureOffset({t * horizontalScrollSpeed, t * verticalScrollSpeed});
}
