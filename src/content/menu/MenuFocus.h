#pragma once
// Keyboard and gamepad use of the menu: arrows or Tab move a visible frame between the
// buttons a player could press, Enter (or Space) presses the framed one, Esc goes back one
// panel (the panel's BACK) and on the main panel opens the quit dialog. The frame shows only
// after a key was used and hides again at the next mouse press.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace content {

class MenuFocus : public engine::Behaviour {
  public:
    // Makes the frame under `canvas`.
    void build(engine::GameObject& canvas);
    engine::Button* focused() const { return focused_.get(); }

    enum class Move { Up, Down, Left, Right, Next, Previous };
    void move(Move m);
    void press();
    void back();

  protected:
    void onUpdate() override;

  private:
    void placeFrame();
    engine::Ref<engine::Button> focused_;
    engine::Ref<engine::GameObject> frame_;
    engine::Ref<engine::GameObject> canvas_;
    bool keyboard_ = false;
    // Gamepad controls held in the last frame, so a held stick or button acts once.
    bool padHeld_[7] = {};
};

} // namespace content
