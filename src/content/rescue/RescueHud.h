#pragma once
// The rescue scene's screens: the career's screens (flying controls, windows, start and loading
// screens, the objective line) with their buttons handed to the rescue manager, and what a
// rescue adds: the drop button and the countdown display found by their tags, the fire notice,
// the rate-us panel and the view from the wing.
#include "content/career/CareerHud.h"

namespace content {

struct RescueHud {
    using ObjectRef = engine::Ref<engine::GameObject>;
    CareerHud base;
    ObjectRef RateUs_Panel, WingCamera, fireNotice;

    static RescueHud build();
};

} // namespace content
