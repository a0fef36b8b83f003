#pragma once
// The visible aircraft: low-poly meshes of one airframe in the aircraft's paint, decal, glass
// and dark materials, with the moving parts (propellers, exhaust flames, control surfaces,
// gear legs, gear doors, lights) as objects of their own so that components can move them.
#include <vector>

#include "content/aircraft/AirframeShape.h"
#include "content/aircraft/AircraftTuning.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace content {

struct ControlSurfacePart {
    engine::GameObject* object;
    int type;     // ControlSurfaceAnimator::SurfaceType as a number
    float amount; // degrees at full input
};

struct AircraftModelParts {
    engine::GameObject* body = nullptr; // the static meshes
    std::vector<engine::GameObject*> propellers;
    std::vector<engine::GameObject*> exhausts;
    std::vector<ControlSurfacePart> surfaces;
    engine::GameObject* gear = nullptr;    // holds the three legs (and the gear animator)
    engine::GameObject* noseLeg = nullptr; // nose or tail leg
    engine::GameObject* leftLeg = nullptr;
    engine::GameObject* rightLeg = nullptr;
    engine::GameObject* gearLeft = nullptr;  // be20: the left leg's own animated object
    engine::GameObject* gearRight = nullptr; // be20: right leg and nose leg
    engine::GameObject* doorLeft = nullptr;  // gear doors (MyController aircraft)
    engine::GameObject* doorRight = nullptr;
    engine::GameObject* navLights = nullptr;                   // animated: child "Bulbs"
    engine::GameObject* landingLight = nullptr;                // animated: child "Bulbs"
    engine::Vector3 leftStickers, rightStickers, tailStickers; // where the holders sit
    float tailStickerSide = 0;                                 // x of the fin's right face
};

class AircraftModel {
  public:
    // Builds the model under `root` (after the sticker holders, which the builder adds first).
    // `wheelDrop` is how far below the top of its travel a wheel rests.
    static AircraftModelParts build(engine::GameObject& root, const AircraftTuning& t, const AirframeShape& s,
                                    float wheelDrop);
};

} // namespace content
