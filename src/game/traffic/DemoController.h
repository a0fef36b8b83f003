#pragma once
// A ground creature. It shows one of its characters, and plays its death once the player's
// aircraft has crashed into an object named "hurdles" (the class-wide `a`, set by the aircraft
// and cleared when it starts). The first death sets the class-wide `dead`, which freezes every
// creature for the rest of the program's run: nothing clears it, scene loads included.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

class DemoController : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> characters;
    int currentChar = 0;
    engine::Ref<engine::Animator> animator;
    float walkSpeed = 2.0f;

    static inline DemoController* instance = nullptr;
    static inline bool dead = false;
    static bool a;

    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onDestroy() override;

  private:
    engine::Routine death();
    void showOnly(int index);
    bool dying_ = false;
};
