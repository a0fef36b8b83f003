/*
 * Connects the HUD's buttons and power slider to the level run, and builds a rating window and a
 * wing camera. Listeners do not hold a manager: each asks the running callback when it fires, so
 * the wiring follows whichever manager is current. A null answer skips the manager call.
 */
#include "content/career/ModeHud.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/missions/levelrun/LevelRun.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

// Both are captured by value because the listener runs after handTo has returned.
template <class F> std::function<void()> whenRunning(ModeHud::Running running, F op) {
    return [running, op] {
        if (LevelRun* m = running()) op(*m);
    };
}

// Old listeners go first, or a click would run them as well as the new one.
void rewire(const engine::Ref<Button>& b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.removeAllListeners();
    b->onClick.addListener(std::move(fn));
}

UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return UiPlacement::at({ax, ay}, {x, y}, {w, h});
}

} // namespace

void ModeHud::handTo(CareerHud& h, Running running) {
    auto startScreen = h.startScreen;
    // The start screen closes even when there is no running manager.
    rewire(h.Play, [running, startScreen] {
        if (LevelRun* m = running()) m->letsplay();
        if (startScreen) startScreen->setActive(false);
    });
    if (h.SpeedUp)
        rewire(engine::Ref<Button>(h.SpeedUp->getComponent<Button>()),
               whenRunning(running, [](LevelRun& m) { m.Speed_Up(); }));
    if (h.SpeedDown)
        rewire(engine::Ref<Button>(h.SpeedDown->getComponent<Button>()),
               whenRunning(running, [](LevelRun& m) { m.Speed_Down(); }));
    rewire(h.FailSkip, whenRunning(running, [](LevelRun& m) { m.Skip(); }));
    auto rew = h.rewpanel;
    // The panel is hidden before Fail runs, and also when no manager is running.
    rewire(h.NoThanks, [running, rew] {
        if (rew) rew->setActive(false);
        if (LevelRun* m = running()) m->Fail();
    });
    if (h.power) {
        h.power->onValueChanged.removeAllListeners();
        // The new value is ignored; the manager is only told that the slider changed.
        h.power->onValueChanged.addListener([running](float) {
            if (LevelRun* m = running()) m->SliderSpeedchangebtn();
        });
    }
}

engine::Ref<GameObject> ModeHud::rateUsPanel(CareerHud& h, const char* title, std::function<void()> rate,
                                             std::function<void()> later) {
    // The HUD must have its UICanvas by now, as it is used unchecked.
    GameObject* windows = h.UICanvas.get();
    GameObject& panel = UiBuilder::image(*windows, "RateUs_Panel", UiPlacement::centered({0, 0}, {600, 300}),
                                         Color(0.1f, 0.12f, 0.18f, 0.95f), engine::ImageShape::RoundedRect)
                            .gameObject();
    UiBuilder::text(panel, "Title", at(0.5f, 1, 0, -60, 540, 60), title, 36);
    // The two buttons sit 260 apart and are 200 wide, which leaves a gap of 60 between them.
    UiBuilder::button(panel, "RateNow", at(0.5f, 0, 130, 70, 200, 80), "RATE US", std::move(rate),
                      Color(0.3f, 0.8f, 0.3f));
    UiBuilder::button(panel, "Later", at(0.5f, 0, -130, 70, 200, 80), "LATER", std::move(later));
    return panel.ref();
}

engine::Ref<GameObject> ModeHud::wingCamera() {
    GameObject& wing = GameObject::create("WingCamera");
    wing.setTag(tags::WingCamera);
    wing.addComponent<engine::Camera>();
    // Stays off until something activates it.
    wing.setActive(false);
    return wing.ref();
}

} // namespace content
