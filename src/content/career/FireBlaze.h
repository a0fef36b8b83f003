#pragma once
// The fire as the player closes in on it: tall flames, sparks, a thick column of smoke and a
// flickering glow over the landscape's fire site. Shown by the zone ahead of the fire; it
// moves itself onto the site (the landscape is built after the scene's own objects). The
// drop puts it out: the flames and sparks stop, a cloud of steam rises, the glow fades.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace content {

class FireBlaze : public engine::Behaviour {
  public:
    // The object "FireBlaze" with its effects, hidden until the zone shows it.
    static engine::GameObject& build();
    void putOut();
    bool burning() const { return !out_; }
    float glow() const; // the light's strength now, 0 once out

  protected:
    void onEnable() override;
    void onUpdate() override;

  private:
    void placeOnSite();
    bool out_ = false, placed_ = false;
    float t_ = 0, fade_ = 1;
};

} // namespace content
