#include "content/race/RaceHud.h"

#include "content/career/ModeHud.h"
#include "content/race/RaceFailReason.h"

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/missions/LevelController.h"
#include "game/missions/manager2.h"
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

GameObject* child(const engine::Ref<GameObject>& parent, const char* path) {
    return parent ? parent->child(path) : nullptr;
}

} // namespace

RaceHud RaceHud::build() {
    RaceHud r;
    r.base = CareerHud::build();
    CareerHud& h = r.base;

    // The career's screens call the career manager; here they call the race's.
    ModeHud::handTo<manager2>(h);
    // The finish layer of a race greets the line, not an automatic landing.
    if (h.hd)
        if (GameObject* t = h.hd->child("Text"))
            if (auto* label = t->getComponent<engine::Text>()) label->setText("FINISH");
    // A race has no stage clock; its countdown display is found by its tags.
    if (h.stagetimetext) h.stagetimetext->gameObject().setActive(false);
    if (h.time) h.time->setTag("Time");
    if (h.TimeText) h.TimeText->gameObject().setTag("TimeText");
    if (h.failReason) h.failReason->gameObject().addComponent<RaceFailReason>();
    // The pause button comes with "GO".
    if (h.Pausebtn) h.Pausebtn->gameObject().setActive(false);

    GameObject* hudPanel = child(h.NormanlCanvas, "HUDPANEL");
    GameObject& flying = hudPanel ? *hudPanel : *h.NormanlCanvas;

    // The faster fast-forward, brought out by a zone on an opponent's route.
    r.speed3x = UiBuilder::button(flying, "Speed3x", at(1, 1, -160, -165, 90, 70), ">>>",
                                  ModeHud::onRunning<manager2>([](manager2& m) { m.Speed_Upfast(); }),
                                  Color(0.95f, 0.4f, 0.2f))
                    .gameObject()
                    .ref();
    r.speed3x->setActive(false);

    // The race position: the one order the game knows is who has finished.
    GameObject& box = UiBuilder::image(flying, "RacePosition", at(0, 1, 430, -42, 170, 66),
                                       Color(0, 0, 0, 0.4f), ImageShape::RoundedRect)
                          .gameObject();
    // "POS 2nd" along the top, "1 finished ahead" under it along the bottom.
    UiBuilder::text(box, "Caption", at(0, 1, 12, -6, 60, 30), "POS", 22);
    r.position =
        engine::Ref<engine::Text>(&UiBuilder::text(box, "Position", at(1, 1, -12, -2, 110, 42), "1st", 32));
    r.finishedAhead =
        engine::Ref<engine::Text>(&UiBuilder::text(box, "FinishedAhead", at(0.5f, 0, 0, 3, 156, 22), "", 16));
    r.positionBox = box.ref();

    r.throttlepoint = UiBuilder::image(flying, "ThrottlePointer", at(0, 0.5f, 140, 120, 80, 80),
                                       Color::yellow(), ImageShape::ArrowLeft)
                          .gameObject()
                          .ref();
    r.throttlepoint->setActive(false);

    // The start countdown, above the flying controls and below the windows.
    GameObject& counting = UiBuilder::canvas("StartCounting", 18).gameObject();

    r.StartCountText = engine::Ref<engine::Text>(
        &UiBuilder::text(counting, "StartCountText", UiPlacement::centered({0, 70}, {400, 160}), "3", 150));
    // Big and bare, so the grid stays in sight behind it.
    r.StartCountText->setColor(Color::yellow());
    r.startcounting = counting.ref();
    counting.setActive(false);

    // Won: the celebration over the finish view.
    GameObject& party = UiBuilder::canvas("Celebration", 16).gameObject();
    UiBuilder::text(party, "Winner", UiPlacement::centered({0, 90}, {900, 120}), "YOU WIN!", 96)
        .setColor(Color::yellow());
    UiBuilder::text(party, "Subtitle", UiPlacement::centered({0, 15}, {900, 60}), "First across the line",
                    36);
    for (int i = 0; i < 5; ++i)
        UiBuilder::image(party, "Star" + std::to_string(i + 1),
                         UiPlacement::centered({(i - 2) * 140.0f, 195.0f - (i % 2) * 25.0f}, {80, 80}),
                         Color::yellow(), ImageShape::Star);
    r.celebration = party.ref();
    party.setActive(false);

    r.RateUs_Panel = ModeHud::rateUsPanel(h, "ENJOYING THE RACES?",
                                          ModeHud::onRunning<manager2>([](manager2& m) { m.Rate_Us(); }),
                                          ModeHud::onRunning<manager2>([](manager2& m) { m.LaterRate(); }));
    r.WingCamera = ModeHud::wingCamera();
    return r;
}

} // namespace content
