#pragma once
// The nine aircraft of a level scene, built stand-in until the garage models replace them:
// a flying body (rigid body, collider, flight model, pilot input placed disabled, gear,
// propeller, finish tween) with the sticker holders as its first three children and the
// camera anchor tagged "CAMOBJ". Built inactive; the level manager activates the chosen one.
#include "engine/core/GameObject.h"

namespace content {

struct CareerAircraftParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* cameraAnchor = nullptr;
};

class CareerAircraft {
public:
    // `number` 1..9 in garage order; the body's size and colour follow it.
    static CareerAircraftParts build(int number, engine::GameObject* parent = nullptr);
};

} // namespace content
