#pragma once
// Fits the flying HUD to the input in use: a finger on the screen brings the touch controls
// and touch wording; a key (or none yet on a desktop) puts them away for the one-line keys
// hint, and the hints name keys. Tilt hints only ever show to a touch player. Also keeps the
// HUD's coin read-out current.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace content {

class HudInputWatch : public engine::Behaviour {
  public:
    enum class Kind { Keys, Touch };
    struct Wording {
        engine::Ref<engine::GameObject> hint; // a hint box with a "Text" child
        std::string keys, touch;
    };

    engine::Ref<engine::GameObject> touchControls;
    engine::Ref<engine::Text> inputHint, coins;
    std::vector<Wording> wordings;
    std::vector<engine::Ref<engine::GameObject>> touchOnly; // tilt hints
    Kind kind = Kind::Keys;

    static Kind current() { return current_; }
    void use(Kind k);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    static inline Kind current_ = Kind::Keys;
    int shownCoins_ = -1;
};

} // namespace content
