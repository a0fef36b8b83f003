#pragma once
// Keeps the sun, the ambient light and the fog in step with the scene's sky. A level may put a
// day sky over a landscape built for the night (the level manager picks the sky per level),
// and the light must follow what the player sees above.
#include <cstddef>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/SkyKind.h"

namespace engine {
class Material;
}

namespace content {

struct SkyLight {
    engine::Color ambient;
    engine::Color sun;
    float sunIntensity;
    engine::Color fog;
};

class SkyLighting : public engine::Behaviour {
  public:
    static SkyLight lightFor(engine::SkyKind kind);
    // Sets ambient, fog colour and every directional light for the sky now showing.
    static void apply(engine::SkyKind kind);

  protected:
    void onLateUpdate() override;

  private:
    const engine::Material* shown_ = nullptr;
    size_t scenes_ = 0;
};

} // namespace content
