#pragma once
// The rescue scene's screens: the career's screens (flying controls, windows, start and loading
// screens) with their buttons handed to the rescue manager, and what a rescue adds: the
// mission's objective on the start screen, the drop button found by its tag, the countdown
// display found by its tag, the rate-us panel and the view from the wing.
#include "content/career/CareerHud.h"

namespace content {

struct RescueHud {
    using ObjectRef = engine::Ref<engine::GameObject>;
    CareerHud base;
    ObjectRef RateUs_Panel, WingCamera, objectivePanel, fireNotice;
    engine::Ref<engine::Text> objective;

    static RescueHud build();
};

} // namespace content
