#pragma once
// Why the level was lost, for the fail window. The scene's own watchers say so before they
// fail the level (out of time, left the area, came to a stop); a crash or a missed landing
// spot needs no word from anyone. Cleared when a career level scene is built.
#include <string>

#include "engine/core/Behaviour.h"

namespace content {

class FailReason {
  public:
    enum class Kind { None, Crashed, OutOfTime, LeftArea, Stranded, MissedSpot };
    static void set(Kind k) { current_ = k; }
    static void clear() { current_ = Kind::None; }
    static Kind current() { return current_; }
    // What the window says; None reads as a crash, the one failure nobody announces.
    static const char* text(Kind k);

  private:
    static inline Kind current_ = Kind::None;
};

// On the fail window's reason label: writes the reason each time the window opens.
class FailReasonLabel : public engine::Behaviour {
  public:
    // The reason the window should give now: the announced one, else a missed spot when the
    // running level ended stopped off its spot, else a crash.
    static FailReason::Kind reasonNow();

  protected:
    void onEnable() override;
};

} // namespace content
