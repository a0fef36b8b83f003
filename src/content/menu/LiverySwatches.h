#pragma once
// The paint and decal buttons show the schemes of the aircraft on show: their pictures
// follow the garage's choice of aircraft.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class MainMenu;

namespace content {

class LiverySwatches : public engine::Behaviour {
  public:
    engine::Ref<MainMenu> menu;
    std::vector<engine::Ref<engine::Image>> paint, decals;

  protected:
    void onUpdate() override;

  private:
    int shown_ = -1;
};

} // namespace content
