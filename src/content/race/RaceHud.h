#pragma once
// The race scene's screens: the career's screens (flying controls, windows, start and loading
// screens) with their buttons handed to the race manager, and what a race adds: the start
// countdown, the throttle pointer, the faster fast-forward button, the race position, the
// rate-us panel and the celebration.
#include "content/career/CareerHud.h"

namespace content {

struct RaceHud {
    using ObjectRef = engine::Ref<engine::GameObject>;
    CareerHud base;
    ObjectRef startcounting, throttlepoint, speed3x, positionBox, RateUs_Panel, celebration, WingCamera;
    engine::Ref<engine::Text> StartCountText, position, finishedAhead;

    static RaceHud build();
};

} // namespace content
