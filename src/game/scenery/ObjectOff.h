#pragma once
// Switches its object off a while after it is shown: 20 s for the "Tilt Image" hint, 5 s
// for anything else. Each showing starts the countdown afresh.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ObjectOff : public engine::Behaviour {
  public:
    void OffThisGob() { gameObject().setActive(false); }
    static float delayFor(const std::string& name);
    void onEnable() override;
    void onStart() override;

  private:
    void schedule();
};
