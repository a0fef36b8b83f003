#pragma once
// The things a rescue level adds to its landscape: the fire truck that races to the fire, the
// relief crate that falls from the aircraft, the water curtain under each aircraft, and the
// landing cut-scene that plays once the rescue is flown home.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

struct LandscapeLayout;

struct LandingCutScene {
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef root;   // tagged "activeplane", carries the disabled `automaticlanding`
    ObjectRef flight; // tagged "activeanim", carries the disabled animator of the landing
    ObjectRef copy;   // the cut-scene's copy of the chosen aircraft, hidden until it plays
    ObjectRef camera; // watches the copy while the cut-scene plays
};

class RescueProps {
  public:
    // A fire engine on the road a little way from the fire site, driving up to it; hidden until
    // the aircraft sees the fire. The truck stops at the "TruckWheelAnim" volume by the fire.
    static engine::GameObject& fireTruck(engine::GameObject& parent, const LandscapeLayout& layout);
    // The relief load, tagged "Goods": a crate under a parachute.
    static engine::GameObject& reliefCrate(engine::GameObject& parent);
    // A curtain of water falling from under an aircraft, hidden until the drop.
    static engine::GameObject& waterShower(engine::GameObject& aircraft);
    // The landing cut-scene on runway 0 with a copy of aircraft `aircraft`: its animation brings
    // the copy down the last of the approach onto the runway; without it the copy stands on the
    // runway.
    static LandingCutScene landingCutScene(engine::GameObject& parent, const LandscapeLayout& layout,
                                           int aircraft);
};

} // namespace content
