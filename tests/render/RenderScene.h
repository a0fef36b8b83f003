#pragma once
// The small scene the render tests look at: terrain, a runway strip, a red box for the
// aircraft, a directional sun, the day sky, a camera behind and above the aircraft, and a
// HUD canvas with an altitude read-out in the upper-left corner.
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class Text;
} // namespace engine

namespace render_test {

struct RenderScene {
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* terrain = nullptr;
    engine::MeshRenderer* runway = nullptr;
    engine::MeshRenderer* aircraft = nullptr;
    engine::Text* readout = nullptr;
    engine::GameObject* hud = nullptr;
    std::shared_ptr<engine::Material> aircraftPaint;
    std::shared_ptr<engine::Material> sky;
    engine::Vector3 aircraftPosition{0, 12, 40};
    engine::Vector3 runwayPoint{0, 0.2f, 140};

    static RenderScene build();
};

} // namespace render_test
