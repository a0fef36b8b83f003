#pragma once
// Fits the flying HUD to the input in use, the last one used winning: a finger on the screen
// brings the touch controls and touch wording; a key (or none yet on a desktop) puts them away
// for the one-line keys hint, and the hints name keys; a pad's button or a stick pushed well
// over shows the same line and hints in the pad's words. Only one wording shows at a time.
// Tilt hints only ever show to a touch player. Also keeps the HUD's coin read-out current.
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
    enum class Kind { Keys, Pad, Touch };
    struct Wording {
        engine::Ref<engine::GameObject> hint; // a hint box with a "Text" child
        std::string keys, touch, pad;         // no pad words: the keys' words
        const std::string& in(Kind k) const;
    };
    // The line at the bottom for a player without touch controls.
    static const char* keysLine();
    static const char* padLine();

    engine::Ref<engine::GameObject> touchControls;
    engine::Ref<engine::Text> inputHint, coins;
    std::vector<Wording> wordings;
    std::vector<engine::Ref<engine::GameObject>> touchOnly; // tilt hints
    Kind kind = Kind::Keys;

    // The input kind last used.
    static Kind current() { return current_; }
    void use(Kind k);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    // Which input was taken up this frame, if any (a touch begun, a key pressed, a pad button
    // pressed or a stick or trigger pushed past half way); false when none was.
    bool takenUp(Kind& k);

    static inline Kind current_ = Kind::Keys;
    int shownCoins_ = -1;
    static constexpr int kCoinDigits = 6;
    int coinsFontSize_ = 0; // the coins' own size, taken at the first count
    bool padHeld_ = false, touchHeld_ = false;
};

} // namespace content
