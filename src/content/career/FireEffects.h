#pragma once
// The effect objects the aircraft's zones show and the fire answers with: the storm's thunder
// ("Thunder": flash, bolt, rumble), the blaze at the fire site ("fireon") and the aircraft's
// spray ("plane1spray": the water leaving the tank, or what trails from a failing engine).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

struct CareerHud;
class FireDrop;

struct FireEffects {
    engine::Ref<engine::GameObject> thunder, blaze, spray;

    // Builds them, hands them to the flown aircraft's controller (when there is one) and the
    // blaze and the spray to the drop.
    static FireEffects build(const CareerHud& hud, engine::GameObject* plane, FireDrop& drop);
    // "Spray" under the aircraft's belly, hidden.
    static engine::GameObject& buildSpray(engine::GameObject& plane);
    // A jagged bolt from the cloud base (its origin) some 700 m down, hidden.
    static engine::GameObject& buildBolt();
};

} // namespace content
