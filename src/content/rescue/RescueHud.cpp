#include "content/rescue/RescueHud.h"

#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/missions/manager3.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

// Only the chosen rescue's manager has started; a press before that does nothing.
template <class F> std::function<void()> onRescue(F op) {
    return [op] {
        if (manager3::instance) op(*manager3::instance);
    };
}

UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return UiPlacement::at({ax, ay}, {x, y}, {w, h});
}

void rewire(const engine::Ref<Button>& b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.removeAllListeners();
    b->onClick.addListener(std::move(fn));
}

} // namespace

RescueHud RescueHud::build() {
    RescueHud r;
    r.base = CareerHud::build();
    CareerHud& h = r.base;

    // The career's screens call the career manager; here they call the rescue's.
    auto startScreen = h.startScreen;
    rewire(h.Play, [startScreen] {
        if (manager3::instance) manager3::instance->letsplay();
        if (startScreen) startScreen->setActive(false);
    });
    if (h.SpeedUp)
        rewire(engine::Ref<Button>(h.SpeedUp->getComponent<Button>()),
               onRescue([](manager3& m) { m.Speed_Up(); }));
    if (h.SpeedDown)
        rewire(engine::Ref<Button>(h.SpeedDown->getComponent<Button>()),
               onRescue([](manager3& m) { m.Speed_Down(); }));
    rewire(h.FailSkip, onRescue([](manager3& m) { m.Skip(); }));
    auto rew = h.rewpanel;
    rewire(h.NoThanks, [rew] {
        if (rew) rew->setActive(false);
        if (manager3::instance) manager3::instance->Fail();
    });
    if (h.power) {
        h.power->onValueChanged.removeAllListeners();
        h.power->onValueChanged.addListener([](float) {
            if (manager3::instance) manager3::instance->SliderSpeedchangebtn();
        });
    }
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

    // Rate us, shown by the scene when it asks; both buttons close it.
    GameObject* windows = h.UICanvas.get();
    GameObject& rate = UiBuilder::image(*windows, "RateUs_Panel", UiPlacement::centered({0, 0}, {600, 300}),
                                        Color(0.1f, 0.12f, 0.18f, 0.95f), ImageShape::RoundedRect)
                           .gameObject();
    UiBuilder::text(rate, "Title", at(0.5f, 1, 0, -60, 540, 60), "ENJOYING THE RESCUES?", 36);
    UiBuilder::button(rate, "RateNow", at(0.5f, 0, 130, 70, 200, 80), "RATE US",
                      onRescue([](manager3& m) { m.Rate_Us(); }), Color(0.3f, 0.8f, 0.3f));
    UiBuilder::button(rate, "Later", at(0.5f, 0, -130, 70, 200, 80), "LATER",
                      onRescue([](manager3& m) { m.LaterRate(); }));
    r.RateUs_Panel = rate.ref();

    // The view from the wing, looked up by its tag.
    GameObject& wing = GameObject::create("WingCamera");
    wing.setTag(tags::WingCamera);
    wing.addComponent<engine::Camera>();
    wing.setActive(false);
    r.WingCamera = wing.ref();
    return r;
}

} // namespace content
