#pragma once
// Tells the player, once, in the window, that progress is not being saved: when the store
// loses its storage (a full disk, a read-only folder) a strip across the top of the screen
// says so for a few seconds; the log says it too. It lives on a persistent object, so it
// shows over whichever scene is open, and says it again only if saving comes back and is lost
// once more.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace content {

class SaveStatusNotice : public engine::Behaviour {
  public:
    static constexpr const char* kText = "Progress will not be saved: the save file cannot be written";
    static constexpr double kShownSeconds = 8.0;

    // Makes the persistent object with its canvas (hidden) and this component.
    static SaveStatusNotice& attach();
    bool showing() const;

  protected:
    void onUpdate() override;

  private:
    engine::Ref<engine::Canvas> canvas_;
    bool wasSaving_ = true;
    double hideAt_ = 0.0;
};

} // namespace content
