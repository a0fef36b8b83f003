#pragma once
// A second button for a level that ends one career chapter and also opens the next one's
// page (the page a level scene asks for): it shows what the level's own button shows (its
// lock, star, highlight, details) and takes presses exactly when that one does.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace content {

class LevelButtonMirror : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> source, copy;
    // lock, star, highlight, details: of the level's own button, and of this copy.
    std::array<engine::Ref<engine::GameObject>, 4> sourceParts, copyParts;

  protected:
    void onUpdate() override;
};

} // namespace content
