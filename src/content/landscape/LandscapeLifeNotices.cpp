/*
 * Builds three on-screen notices: a picture of how to lean the phone, a pull-up warning and a
 * start card. The picture hangs under the tilt controls, the other two under the panel. The
 * warning is driven by a counter that the aircraft code raises: a watcher on the panel compares it
 * on every update and activates the notice when it has changed.
 */
#include "content/landscape/LandscapeLifeNotices.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiPlacement.h"
#include "game/scenery/ImageOff.h"
#include "game/scenery/ObjectOff.h"
#include "game/scenery/disableafter.h"
#include "game/traffic/AutoFlyingAircraft_mm_alam.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

// Anchor as a fraction of the parent, with y = 0 at the bottom, then offset and size. The start
// card's (0.5, 0, 0, 100, 640, 38) is centred across and 100 units above the bottom edge.
UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return UiPlacement::at({ax, ay}, {x, y}, {w, h});
}

// Shows the notice each time a pull-up begins; the notice switches itself off again.
class PullUpWatch : public engine::Behaviour {
  public:
    engine::Ref<GameObject> notice;

    // The counter is static and may already be above zero, so start from its present value;
    // otherwise old pull-ups would show the notice at once.
    void onStart() override { seen_ = AutoFlyingAircraft_mm_alam::pullUps; }
    void onUpdate() override {
        // Tests for a change, not an amount: going from 2 to 4 between two updates shows the
        // notice once.
        if (AutoFlyingAircraft_mm_alam::pullUps == seen_) return;
        seen_ = AutoFlyingAircraft_mm_alam::pullUps;
        if (notice) notice->setActive(true);
    }

  private:
    int seen_ = 0;
};

} // namespace

void LandscapeLifeNotices::build(GameObject& panel, GameObject& tiltControls) {
    // A phone leaning both ways over its caption.
    GameObject& tilt = UiBuilder::image(tiltControls, kTiltImage, at(0.5f, 0.5f, 0, 150, 360, 150),
                                        Color(0, 0, 0, 0.55f), ImageShape::RoundedRect)
                           .gameObject();
    UiBuilder::image(tilt, "Phone", at(0.5f, 1, 0, -55, 48, 80), Color(0.9f, 0.92f, 0.95f),
                     ImageShape::RoundedRect);
    UiBuilder::image(tilt, "LeanLeft", at(0.5f, 1, -70, -55, 50, 50), Color(0.95f, 0.65f, 0.15f),
                     ImageShape::ArrowLeft);
    UiBuilder::image(tilt, "LeanRight", at(0.5f, 1, 70, -55, 50, 50), Color(0.95f, 0.65f, 0.15f),
                     ImageShape::ArrowRight);
    UiBuilder::text(tilt, "Text", at(0.5f, 0, 0, 28, 340, 40), "Lean the phone to steer", 24);
    tilt.addComponent<ObjectOff>();

    GameObject& pull = UiBuilder::button(panel, kPullUpNotice, at(0.5f, 0.5f, 0, 60, 260, 64), "PULL UP", {},
                                         Color(0.85f, 0.15f, 0.1f, 0.85f))
                           .gameObject();
    // Starts hidden, so nothing shows until the watcher sees the first pull-up.
    pull.setActive(false);
    pull.addComponent<disableafter>();
    // The watcher lives on the panel because the notice spends its time inactive and could not be
    // relied on to wake itself.
    panel.addComponent<PullUpWatch>().notice = pull.ref();

    // Low on the screen: higher up it covered the first ring and its distance at take-off.
    GameObject& card = UiBuilder::image(panel, kStartCard, at(0.5f, 0, 0, 100, 640, 38),
                                        Color(0, 0, 0, 0.5f), ImageShape::RoundedRect)
                           .gameObject();
    UiBuilder::text(card, "Text", UiPlacement::fill(12, 0, 12, 0),
                    "Birds, herds and low-flying zones ahead: fly with care", 22);
    card.addComponent<ImageOff>();
}

} // namespace content
