#pragma once
// Drives the landing gear of the current aircraft, whatever its kind: the gear animation, the
// lights, the gear buttons and the release of the body 2 s after the level opens.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
} // namespace engine

class manager;
class manager2;
class manager3;
class forgears;

class PA46 : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;  // the gear animation
    engine::Ref<engine::Animator> anim2; // its "Lon" goes true whenever the gear goes down
    engine::Ref<engine::Rigidbody> planeBody;
    std::vector<engine::Ref<engine::Animator>> Lights;
    engine::Ref<engine::AudioSource> LGS;
    engine::Ref<manager> ManagerOBJ;
    engine::Ref<manager2> ManagerOBJ2;
    engine::Ref<manager3> ManagerOBJ3;
    engine::Ref<forgears> fore;
    bool ISGearDown = false;
    engine::Ref<engine::GameObject> gearDown, gearUp;
    // Aircraft kind: which gear animation it has (first set flag wins, in this order).
    bool Foker = false;
    bool TwoFan = false;
    bool Boieng = false;
    bool be20 = false;
    engine::Ref<engine::GameObject> landingobj;

    static bool Gearbool; // raise the gear once the level has started (airborne-start levels)

    void GearDown();
    void GearUp();
    void DownSystem();
    void BlackRemove();

    // The levels that start in the air, by the stored mode and level keys.
    static bool airborneStartLevel();

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void gearDownAnimation(bool downSystemOrder);
    void gearUpAnimation();
};
