#pragma once
// What the race and rescue screens add alike to the career's: the career's buttons handed to the
// mode's own manager, the rate-us panel and the view from the wing.
#include <functional>

#include "content/career/CareerHud.h"

class LevelRun;

namespace content {

class ModeHud {
  public:
    // The mode's running level manager, or null: only the chosen level's manager has started,
    // and a press before that does nothing.
    using Running = LevelRun* (*)();

    // PLAY, the fast-forward buttons, the fail window's skip, the time-out offer's "no thanks"
    // and the power slider call `running`'s manager instead of the career's.
    static void handTo(CareerHud& h, Running running);
    // Rate us over the windows, shown by the scene when it asks; both buttons close it.
    static engine::Ref<engine::GameObject>
    rateUsPanel(CareerHud& h, const char* title, std::function<void()> rate, std::function<void()> later);
    // The view from the wing, looked up by its tag.
    static engine::Ref<engine::GameObject> wingCamera();
};

} // namespace content
