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
    // The same for the mode whose manager class is `M` (its running one is `M::instance`).
    template <class M> static void handTo(CareerHud& h) {
        handTo(h, []() -> LevelRun* { return M::instance.get(); });
    }
    // A press that calls `op` with the running `M`; a press before it has started does nothing.
    template <class M, class F> static std::function<void()> onRunning(F op) {
        return [op] {
            if (M::instance) op(*M::instance);
        };
    }
    // Rate us over the windows, shown by the scene when it asks; both buttons close it.
    static engine::Ref<engine::GameObject>
    rateUsPanel(CareerHud& h, const char* title, std::function<void()> rate, std::function<void()> later);
    // The view from the wing, looked up by its tag.
    static engine::Ref<engine::GameObject> wingCamera();
};

} // namespace content
