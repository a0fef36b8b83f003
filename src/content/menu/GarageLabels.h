#pragma once
// Keeps the garage's name and price line in step with the aircraft on show, and lights only
// the thumbnail of that aircraft.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MainMenu;

namespace content {

class GarageLabels : public engine::Behaviour {
  public:
    engine::Ref<MainMenu> menu;
    engine::Ref<engine::Text> name, detail;

  protected:
    void onUpdate() override;

  private:
    int shown_ = -1;
    bool shownOwned_ = false; // a purchase changes the line of the aircraft on show
};

} // namespace content
