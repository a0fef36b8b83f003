#include "content/rescue/RescueHud.h"

#include <functional>

#include "content/career/ModeHud.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/missions/manager3.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return UiPlacement::at({ax, ay}, {x, y}, {w, h});
}

} // namespace

RescueHud RescueHud::build() {
    RescueHud r;
    r.base = CareerHud::build();
    CareerHud& h = r.base;

    // The career's screens call the career manager; here they call the rescue's.
    ModeHud::handTo<manager3>(h);
    // The rescue manager finds these by their tags, so they are shown when it starts (the level
    // object puts the drop button away until the drop zone).
    if (h.DropButton) {
        h.DropButton->gameObject().setTag(tags::Drop);
        h.DropButton->gameObject().setActive(true);
    }
    if (h.time) h.time->setTag(tags::Time);
    // A rescue keeps no stage clock.
    if (h.stagetimetext) h.stagetimetext->gameObject().setActive(false);

    // Shown by the fire zone ahead of the fire.
    if (GameObject* panel = h.NormanlCanvas ? h.NormanlCanvas->child("HUDPANEL") : nullptr) {
        GameObject& notice = UiBuilder::image(*panel, "FireNotice", at(0.5f, 0.75f, 0, -90, 680, 80),
                                              Color(0.45f, 0.08f, 0.02f, 0.7f), ImageShape::RoundedRect)
                                 .gameObject();
        UiBuilder::text(notice, "Text", UiPlacement::fill(), "Fire ahead! Drop the water on the flames", 28);
        notice.setActive(false);
        r.fireNotice = notice.ref();
    }

    r.RateUs_Panel = ModeHud::rateUsPanel(h, "ENJOYING THE RESCUES?",
                                          ModeHud::onRunning<manager3>([](manager3& m) { m.Rate_Us(); }),
                                          ModeHud::onRunning<manager3>([](manager3& m) { m.LaterRate(); }));
    r.WingCamera = ModeHud::wingCamera();
    return r;
}

} // namespace content
