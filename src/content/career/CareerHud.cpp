/*
 * Builds the career scene's whole user interface in code and hands back a CareerHud full of
 * references to its parts. CareerHud::build runs three builders in turn, each making its own
 * canvases and filling the same struct. The numbers given to the canvases set which lies on top:
 * flying controls 10, automatic-landing read-out 15, windows 20, start screen 25, landing choice
 * 30, loading screen 50. Button presses reach the game through small closures that look up the
 * running manager or level controller at the moment of the press. Other objects are reached
 * through the returned references or by the tags set here, so a tag matters as much as a field.
 */
#include "content/career/CareerHud.h"

#include <vector>

#include "engine/ui/controls/AxisHoldButton.h"
#include "engine/ui/controls/InputControlsBuilder.h"
#include "engine/input/TiltInput.h"
#include "engine/ui/controls/TouchAxisButton.h"
#include "engine/ui/controls/TouchButton.h"
#include "engine/ui/controls/VirtualJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "content/career/FailReason.h"
#include "content/career/HudInputWatch.h"
#include "content/landscape/LandscapeLifeNotices.h"
#include "game/flight/guihandlerscript.h"
#include "game/missions/LevelController.h"
#include "game/missions/manager.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::UiBuilder;
using engine::UiPlacement;
using engine::Vector2;

namespace {

// The running level's manager: only the chosen level's manager has started.
template <class F> std::function<void()> onManager(F op) {
    // The instance is read when the button is pressed, not when it is built, so the HUD can be
    // made before a manager has started and the same button serves whichever level runs. With no
    // instance the press does nothing. op is copied into the closure, so it must not hold
    // references to a builder's locals.
    return [op] {
        if (manager::instance) op(*manager::instance);
    };
}

// Same idea as onManager, but the controller has no static instance to read, so each press
// searches the scene for one. If the search finds none, the press is ignored.
template <class F> std::function<void()> onController(F op) {
    return [op] {
        if (auto* c = GameObject::findObjectOfType<LevelController>()) op(*c);
    };
}

// Shorthand for a fixed-size placement: ax and ay are the anchor as fractions of the parent (0,0
// bottom left, 1,1 top right), x and y the offset from it, w and h the size. The pause button's
// at(1, 1, -60, -60, 90, 90) thus hangs from the top right corner, offset 60 to the left and 60
// down, whatever the screen's width.
UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return UiPlacement::at({ax, ay}, {x, y}, {w, h});
}

// A window's background, centred in its parent. It comes back as a GameObject so that the caller
// can tag it, hide it and hang the window's contents on it.
GameObject& panel(GameObject& parent, const char* name, Vector2 size,
                  Color color = Color(0.1f, 0.12f, 0.18f, 0.92f)) {
    return UiBuilder::image(parent, name, UiPlacement::centered({0, 0}, size), color, ImageShape::RoundedRect)
        .gameObject();
}

// Uses the text builder's default alignment and colour. Where a text needs another of either, the
// code below calls UiBuilder::text directly and wraps the result itself.
engine::Ref<engine::Text> label(GameObject& parent, const char* name, const UiPlacement& p, const char* text,
                                int size = 32) {
    return engine::Ref<engine::Text>(&UiBuilder::text(parent, name, p, text, size));
}

// With fn left empty the button gets no action here, and one can be added later through the
// returned reference. Colour and shape come after fn, so a caller that changes only the look must
// still pass {} for the action, as DROP and NEXT do.
engine::Ref<Button> button(GameObject& parent, const char* name, const UiPlacement& p, const char* text,
                           std::function<void()> fn = {}, Color c = Color(0.95f, 0.65f, 0.15f),
                           ImageShape shape = ImageShape::RoundedRect) {
    return engine::Ref<Button>(&UiBuilder::button(parent, name, p, text, std::move(fn), c, shape));
}

// Each hint is made at the same spot, 540 by 70, so two shown together would overlap if nothing
// moved them apart. The text is a child of the dark box, so one setActive on the returned object
// shows or hides both. Hints start hidden unless active is passed as true.
GameObject& hint(GameObject& parent, const char* name, const char* text, bool active = false) {
    GameObject& g = UiBuilder::image(parent, name, at(0.5f, 0, 0, 250, 540, 70), Color(0, 0, 0, 0.6f),
                                     ImageShape::RoundedRect)
                        .gameObject();
    UiBuilder::text(g, "Text", UiPlacement::fill(10, 0, 10, 0), text, 26);
    g.setActive(active);
    return g;
}

// A dark box with a small caption over a big value: "SPEED" over "172 kt".
engine::Ref<engine::Text> readout(GameObject& parent, const char* name, const UiPlacement& p,
                                  const char* caption, const char* unit, const char* tag = nullptr) {
    // The box holds up to three texts. The value's inset keeps 22 clear at the top for the
    // caption, and 52 at the right when there is a unit (44 wide, set in by 6, so 50 in use) but
    // only 8 when there is none. The value is then right-aligned to sit against its unit, or
    // centred if it stands alone.
    GameObject& box =
        UiBuilder::image(parent, name, p, Color(0, 0, 0, 0.45f), ImageShape::RoundedRect).gameObject();
    UiBuilder::text(box, "Caption", at(0.5f, 1, 0, -13, 180, 22), caption, 18,
                    engine::TextAnchor::MiddleCenter, Color(0.8f, 0.85f, 0.9f));
    engine::Text& value =
        UiBuilder::text(box, "Value", UiPlacement::fill(8, 2, unit ? 52 : 8, 22), "0", 30,
                        unit ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter);
    // The tag goes on the value's own object, not on the box, so a lookup by tag lands on the
    // object that carries the Text to be written.
    if (tag) value.gameObject().setTag(tag);
    if (unit)
        UiBuilder::text(box, "Unit", at(1, 0.5f, -6, -8, 44, 30), unit, 20, engine::TextAnchor::MiddleLeft,
                        Color(0.8f, 0.85f, 0.9f));
    return engine::Ref<engine::Text>(&value);
}

// Order matters in here: the listeners and the scheme switcher at the end copy references out of
// h, so the objects they use must already be stored. A reference copied before its field is filled
// would stay empty for good.
void buildFlyingControls(CareerHud& h) {
    GameObject& root = UiBuilder::canvas("NormanlCanvas", 10).gameObject();
    root.setTag(tags::NCanvas);
    h.NormanlCanvas = root.ref();
    // Made before HUDPANEL so that the flash lies beneath the controls. It starts fully
    // transparent, and it is taken out of raycasts because it fills the screen and would otherwise
    // catch touches even while it can't be seen.
    auto& veil = UiBuilder::image(root, "ThunderVeil", UiPlacement::fill(), Color(1, 1, 1, 0));
    veil.setRaycastTarget(false);
    h.thunderVeil = veil.gameObject().ref();
    GameObject& hudPanel = UiBuilder::element(root, "HUDPANEL", UiPlacement::fill()).gameObject();
    hudPanel.setTag(tags::HUDPANEL);
    hudPanel.addComponent<engine::CanvasGroup>();

    // The touch controls: shown to a player who touches the screen, out of the way of one
    // with keys or a gamepad (the HUD's input watch decides).
    GameObject& touch = UiBuilder::element(hudPanel, "TouchControls", UiPlacement::fill()).gameObject();
    h.touchControls = touch.ref();
    // Scheme 0: steering buttons feeding the on-screen axes.
    GameObject& buttons = UiBuilder::element(touch, "SteerButtons", UiPlacement::fill()).gameObject();
    h.ButtonCanvas = buttons.ref();
    using engine::InputControlsBuilder;
    // Left and Right push the axis Horizontal1 to -1 and 1. On Vertical1 the sign is that of a
    // control stick, not of the screen: the Up arrow gives -1 and lowers the nose, Down gives 1
    // and raises it, as the "updowntag" hint tells the player. Swapping the signs would make that
    // hint wrong.
    InputControlsBuilder::holdButton(buttons, "Left", at(0, 0, 110, 200, 110, 110), "Horizontal1", -1.0f,
                                     ImageShape::ArrowLeft);
    InputControlsBuilder::holdButton(buttons, "Right", at(0, 0, 260, 200, 110, 110), "Horizontal1", 1.0f,
                                     ImageShape::ArrowRight);
    InputControlsBuilder::holdButton(buttons, "Up", at(1, 0, -160, 290, 110, 110), "Vertical1", -1.0f,
                                     ImageShape::ArrowUp);
    InputControlsBuilder::holdButton(buttons, "Down", at(1, 0, -160, 140, 110, 110), "Vertical1", 1.0f,
                                     ImageShape::ArrowDown);
    // Scheme 1: the virtual joystick.
    auto& stick = InputControlsBuilder::joystick(touch, "Joystick", at(0, 0, 190, 200, 240, 240));
    h.joystick = stick.gameObject().ref();
    // Scheme 2: device tilt.
    GameObject& tilt = GameObject::create("TiltControls", &touch);
    tilt.addComponent<engine::TiltInput>();
    h.tiltControls = tilt.ref();
    // Needs both the HUD panel and the tilt object, so it runs after they are made. The start card
    // is then looked up by name among the panel's children; if there is none, lifeCard stays
    // empty, so test it before use.
    LandscapeLifeNotices::build(hudPanel, tilt);
    if (engine::Transform* card = hudPanel.transform().find(LandscapeLifeNotices::kStartCard))
        h.lifeCard = card->gameObject().ref();

    // Rudder, throttle lever and air brake of the virtual-input package.
    InputControlsBuilder::touchAxisButton(touch, "RudderLeft", at(0.5f, 0, -220, 70, 90, 90), "Horizontal1",
                                          -1.0f);
    // The rudder buttons drive Horizontal1, the same axis as the Left and Right steering buttons,
    // while the throttle pair drives Vertical, which is not the Vertical1 of the Up and Down
    // buttons. All of them hang on the touch group itself and not on a scheme's group, so hiding
    // one scheme's objects leaves them in place.
    InputControlsBuilder::touchAxisButton(touch, "RudderRight", at(0.5f, 0, 220, 70, 90, 90), "Horizontal1",
                                          1.0f);
    InputControlsBuilder::touchAxisButton(touch, "ThrottleUp", at(1, 0, -55, 300, 80, 80), "Vertical", 1.0f,
                                          ImageShape::Plus);
    InputControlsBuilder::touchAxisButton(touch, "ThrottleDown", at(1, 0, -55, 205, 80, 80), "Vertical",
                                          -1.0f, ImageShape::Minus);
    InputControlsBuilder::touchButton(touch, "AirBrake", at(0.5f, 0, 0, 70, 100, 90), "Fire1",
                                      ImageShape::RoundedRect);
    h.schemeButtons = button(touch, "ButtonsScheme", at(1, 1, -440, -60, 80, 72), "BTN")->gameObject().ref();
    h.schemeJoystick =
        button(touch, "JoystickScheme", at(1, 1, -350, -60, 80, 72), "JOY")->gameObject().ref();
    h.schemeTilt = button(touch, "TiltScheme", at(1, 1, -260, -60, 80, 72), "TILT")->gameObject().ref();

    // What the keys and the pad do, in one line, for a player without touch controls.
    GameObject& keys = UiBuilder::image(hudPanel, "InputHint", at(0.5f, 0, 0, 8, 1130, 36),
                                        Color(0, 0, 0, 0.55f), ImageShape::RoundedRect)
                           .gameObject();
    // The hint line sits on the HUD panel and not in the touch group, so it can be shown while the
    // touch controls are hidden. Only the text is kept in h; the box behind it is its parent.
    h.inputHint = label(keys, "Text", UiPlacement::fill(), HudInputWatch::keysLine(), 20);

    // The power slider the flight model finds by its tag; it also shows the power set.
    GameObject& throttle = UiBuilder::element(hudPanel, "Throtle", at(0, 0.5f, 60, 20, 56, 300)).gameObject();
    h.Throtle = throttle.ref();
    // Runs from 0 at the bottom to 1 at the top and starts at 0, so a flight begins without power.
    auto& slider = UiBuilder::slider(throttle, "PowerSlider", UiPlacement::fill(), 0.0f, 1.0f, 0.0f,
                                     engine::SliderDirection::BottomToTop);
    slider.gameObject().setTag(tags::Power);
    // The new value is dropped: the manager is only told that the slider moved. Before any manager
    // has started, a change is ignored.
    slider.onValueChanged.addListener([](float) {
        if (manager::instance) manager::instance->SliderSpeedchangebtn();
    });
    h.power = engine::Ref<engine::Slider>(&slider);
    // Points at the power slider on the first flight (a touch player's first step).
    h.powerFinger = UiBuilder::image(touch, "PowerFinger", at(0, 0.5f, 120, 20, 64, 64), Color::white(),
                                     ImageShape::ArrowLeft)
                        .gameObject()
                        .ref();
    h.powerFinger->setActive(false);
    UiBuilder::text(throttle, "Caption", at(0.5f, 1, 0, 18, 100, 26), "POWER", 18);

    // Speed_Up and Speed_Down buttons share one place, and only ">>" is shown at first. Whatever
    // swaps them must hide one as it shows the other, or they will lie on top of each other;
    // pressing them here only calls the manager.
    h.SpeedUp = button(hudPanel, "SpeedUp", at(1, 1, -60, -250, 90, 70), ">>",
                       onManager([](manager& m) { m.Speed_Up(); }))
                    ->gameObject()
                    .ref();
    h.SpeedDown = button(hudPanel, "SpeedDown", at(1, 1, -60, -250, 90, 70), ">",
                         onManager([](manager& m) { m.Speed_Down(); }))
                      ->gameObject()
                      .ref();
    h.SpeedDown->setActive(false);
    // No reference to this button is kept in h, so its tag is the handle other code has to it.
    // Removing the tag would cut it off.
    button(hudPanel, "Cambtn", at(1, 1, -60, -160, 90, 70), "CAM")->gameObject().setTag(tags::Cambtn);
    h.Pausebtn = button(hudPanel, "Pausebtn", at(1, 1, -60, -60, 90, 90), "", {}, Color(0.95f, 0.65f, 0.15f),
                        ImageShape::Pause);
    // Both gear buttons take the same place, and their arrows, Pointer1 for up and Pointer2 for
    // down, share one above it. Neither button is hidden here, unlike the arrows and the tutorial
    // finger, which are switched off just below.
    h.gearUp = button(hudPanel, "GearUp", at(1, 0, -330, 140, 120, 90), "GEAR UP")->gameObject().ref();
    h.gearDown = button(hudPanel, "GearDown", at(1, 0, -330, 140, 120, 90), "GEAR DOWN")->gameObject().ref();
    h.Pointer1 = UiBuilder::image(hudPanel, "Pointer1", at(1, 0, -330, 230, 72, 72), Color::yellow(),
                                  ImageShape::ArrowDown)
                     .gameObject()
                     .ref();
    h.Pointer2 = UiBuilder::image(hudPanel, "Pointer2", at(1, 0, -330, 230, 72, 72), Color::yellow(),
                                  ImageShape::ArrowDown)
                     .gameObject()
                     .ref();
    h.tutofingeranimation = UiBuilder::image(hudPanel, "TutorialFinger", at(1, 0, -290, 90, 72, 72),
                                             Color::white(), ImageShape::Circle)
                                .gameObject()
                                .ref();
    for (auto* o : {&h.Pointer1, &h.Pointer2, &h.tutofingeranimation})
        (*o)->setActive(false);
    // A gear button goes away with its hint once pressed; the next prompt brings the other one.
    auto hideAll = [](std::vector<engine::Ref<GameObject>> objs) {
        // The list is captured by value, so the closure keeps its own references after the builder
        // has returned. Each is tested at the press, and an empty one is skipped.
        return [objs] {
            for (const auto& o : objs)
                if (o) o->setActive(false);
        };
    };
    // Each button takes away only its own hints: GEAR UP hides itself and Pointer1, GEAR DOWN
    // hides itself, Pointer2 and the tutorial finger. These listeners only tidy the screen; moving
    // the gear is not done here.
    h.gearUp->getComponent<Button>()->onClick.addListener(hideAll({h.gearUp, h.Pointer1}));
    h.gearDown->getComponent<Button>()->onClick.addListener(
        hideAll({h.gearDown, h.Pointer2, h.tutofingeranimation}));
    h.DropButton =
        button(hudPanel, "DropButton", at(1, 0, -520, 140, 140, 90), "DROP", {}, Color(0.3f, 0.6f, 1.0f));

    // Read-outs along the top left: level and coins, then speed and altitude with their units.
    h.levelText = readout(hudPanel, "LevelBox", at(0, 1, 85, -42, 130, 66), "LEVEL", nullptr);
    GameObject& coinBox = UiBuilder::image(hudPanel, "CoinBox", at(0, 1, 245, -42, 170, 66),
                                           Color(0, 0, 0, 0.45f), ImageShape::RoundedRect)
                              .gameObject();
    // The coin keeps to the left edge so that six digits fit beside it (the input watch draws a
    // longer count smaller).
    UiBuilder::image(coinBox, "CoinIcon", at(0, 0.5f, 10, 0, 36, 36), Color::yellow(), ImageShape::Coin);
    h.hudCoins = engine::Ref<engine::Text>(&UiBuilder::text(coinBox, "Coins", at(1, 0.5f, -12, 0, 108, 50),
                                                            "0", 30, engine::TextAnchor::MiddleRight));
    // The returned text is not stored for speed and altitude. These two read-outs are reached by
    // the tags passed in, while the level number above is kept in h and has no tag.
    readout(hudPanel, "SpeedBox", at(0, 1, 120, -118, 200, 70), "SPEED", "kt", tags::Speed);
    readout(hudPanel, "AltitudeBox", at(0, 1, 330, -118, 200, 70), "ALTITUDE", "m", tags::Alti);
    h.stagetimetext = label(hudPanel, "StageTime", at(0.5f, 1, 0, -36, 180, 50), "00:00", 30);
    GameObject& countdown = UiBuilder::image(hudPanel, "Time", at(0.5f, 1, 300, -10, 200, 64),
                                             Color(0, 0, 0, 0.5f), ImageShape::RoundedRect)
                                .gameObject();
    // time is the box and TimeText the digits inside it. Switch the box to show or hide the
    // countdown, and write to the text; hiding only the text would leave an empty dark box.
    h.TimeText = label(countdown, "TimeText", UiPlacement::fill(), "00:00", 40);
    h.time = countdown.ref();

    // Where to fly next: a mark on the next ring, or an arrow at the edge when it is off screen.
    GameObject& pointer = UiBuilder::element(hudPanel, "CheckpointPointer", UiPlacement::fill()).gameObject();
    h.pointer = pointer.ref();

    // The hints share one place over the bottom controls; the stack keeps shown ones apart.
    GameObject& hints = UiBuilder::element(hudPanel, "Hints", UiPlacement::fill()).gameObject();
    h.hints = hints.ref();
    h.tuto = hint(hints, "TiltHint", "Tilt the phone to steer").ref();
    h.tuto1 = hint(hints, "TiltHint1", "Tilt towards you to climb").ref();
    h.tuto2 = hint(hints, "TiltHint2", "Hold the phone level to fly straight").ref();
    h.TutorialObj = hint(hints, "TutorialObj", "Push the power up to take off").ref();
    h.steady = hint(hints, "steady", "Let go of the stick: the aircraft flies level").ref();
    h.lftright = hint(hints, "lftright", "Left and right bank the aircraft into a turn").ref();
    h.updowntag = hint(hints, "updowntag", "Up and down lower and raise the nose").ref();
    h.upanimturtl = hint(hints, "LandingTutorial", "Lower the gear and throttle back to land").ref();
    h.FailureIns = hint(hints, "FailureIns", "Engine failure! Land as soon as you can").ref();
    h.Landhere = hint(hints, "Landhere", "Land here").ref();
    // Found by their tags at start and put away by the manager itself, so built shown.
    h.CollectWater = hint(hints, "CollectWater", "Skim the water to fill the tank", true).ref();
    h.CollectWater->setTag(tags::CWater);
    h.waterCollected = hint(hints, "WaterCollected", "Water on board: fly to the fire", true).ref();
    h.waterCollected->setTag(tags::WaterC);
    h.waterKit = hint(hints, "WaterKit", "Load away!").ref();
    h.boundary = hint(hints, "BoundaryWarning", "TURN BACK: you are leaving the area").ref();
    h.fireNotice =
        hint(hints, "FireAhead", "Fire ahead: fly through the ring over the fire to drop the water").ref();
    h.stars = UiBuilder::image(hudPanel, "CheckpointStar", at(0.5f, 0.5f, 0, 150, 90, 90), Color::yellow(),
                               ImageShape::Star)
                  .gameObject()
                  .ref();
    h.startxt = UiBuilder::text(hudPanel, "CheckpointText", at(0.5f, 0.5f, 0, 90, 300, 50), "Checkpoint!", 30)
                    .gameObject()
                    .ref();
    h.stars->setActive(false);
    h.startxt->setActive(false);

    // The switcher gets copies of the references, so each field of h used here must be filled by
    // now. The button group and the joystick each go in twice, under two different fields; if
    // either object is ever replaced, both fields have to follow.
    auto& gui = root.addComponent<guihandlerscript>();
    gui.ButtonCanvas = h.ButtonCanvas;
    gui.joystick = h.joystick;
    gui.tuto = h.tuto;
    gui.tuto1 = h.tuto1;
    gui.tuto2 = h.tuto2;
    gui.tt1 = h.tiltControls;
    gui.bt1 = h.ButtonCanvas;
    gui.jt1 = h.joystick;
    auto* g = &gui;
    // The three listeners hold this reference instead of the bare pointer so that they can test it
    // at each press before calling the switcher.
    engine::Ref<guihandlerscript> gref(g);
    h.schemeButtons->getComponent<Button>()->onClick.addListener([gref] {
        if (gref) gref->NormalButton_Click();
    });
    h.schemeJoystick->getComponent<Button>()->onClick.addListener([gref] {
        if (gref) gref->joystickbuttonon();
    });
    h.schemeTilt->getComponent<Button>()->onClick.addListener([gref] {
        if (gref) gref->tiltbuttonon();
    });
}

// All the windows hang on one canvas over a shared dimming layer, which is made first so that it
// lies behind them. Hiding UICanvas therefore hides the dimming and any open window together. The
// complete, fail and pause panels carry tags and are left active here; the time-out offer and the
// ad break are switched off as they are built.
void buildWindows(CareerHud& h) {
    GameObject& root = UiBuilder::canvas("UICanvas", 20).gameObject();
    h.UICanvas = root.ref();
    UiBuilder::image(root, "Dim", UiPlacement::fill(), Color(0, 0, 0, 0.45f));

    GameObject& mc = panel(root, "MissionComplete", {760, 540});
    mc.setTag(tags::MC);
    h.MissionComplete = mc.ref();
    label(mc, "Title", at(0.5f, 1, 0, -55, 680, 70), "MISSION COMPLETE", 44);
    // "LEVEL 7" under the title: the manager writes the number, the caption says what it is.
    UiBuilder::text(mc, "LevelCaption", at(0.5f, 1, -50, -128, 120, 44), "LEVEL", 28,
                    engine::TextAnchor::MiddleRight);
    h.levelTextComp = engine::Ref<engine::Text>(&UiBuilder::text(
        mc, "LevelNumber", at(0.5f, 1, 60, -128, 80, 44), "1", 30, engine::TextAnchor::MiddleLeft));
    // Offsets from the middle are -100, 0 and 100 for i = 0, 1 and 2. The stars are 84 wide, which
    // leaves 16 between neighbours.
    for (int i = 0; i < 3; ++i)
        UiBuilder::image(mc, "Star" + std::to_string(i + 1), at(0.5f, 1, (i - 1) * 100.0f, -188, 84, 84),
                         Color::yellow(), ImageShape::Star);
    UiBuilder::image(mc, "CoinIcon", at(0.5f, 0.5f, -60, -30, 56, 56), Color::yellow(), ImageShape::Coin);
    h.ComTxt = engine::Ref<engine::Text>(&UiBuilder::text(mc, "Coins", at(0.5f, 0.5f, 85, -30, 180, 56), "0",
                                                          36, engine::TextAnchor::MiddleLeft));
    // The offer and what it pays, both inside the button.
    h.Double = button(mc, "Double", at(0.5f, 0.5f, 0, -108, 460, 76), "",
                      onController([](LevelController& c) { c.DoubleFunc(); }));
    UiBuilder::text(h.Double->gameObject(), "Text", at(0, 0.5f, 20, 0, 270, 60), "DOUBLE COINS", 28);
    UiBuilder::image(h.Double->gameObject(), "RewardCoin", at(1, 0.5f, -130, 0, 40, 40), Color::yellow(),
                     ImageShape::Coin);
    h.CRTEXT = engine::Ref<engine::Text>(&UiBuilder::text(h.Double->gameObject(), "Reward",
                                                          at(1, 0.5f, -15, 0, 110, 50), "2000", 28,
                                                          engine::TextAnchor::MiddleLeft));
    // Four buttons, 150 wide and 170 apart, at -255, -85, 85 and 255, so there is a gap of 20
    // between them.
    h.CMenu = button(mc, "CMenu", at(0.5f, 0, -255, 28, 150, 80), "MENU");
    h.CRestart = button(mc, "CRestart", at(0.5f, 0, -85, 28, 150, 80), "AGAIN");
    h.CNext = button(mc, "CNext", at(0.5f, 0, 85, 28, 150, 80), "NEXT", {}, Color(0.3f, 0.8f, 0.3f));
    h.CSkip = button(mc, "CSkip", at(0.5f, 0, 255, 28, 150, 80), "SKIP");
    // A child of NEXT that reaches 6 past it on each side as a pale frame. Being a child, it moves
    // and disappears with the button.
    h.nextselector = UiBuilder::image(h.CNext->gameObject(), "Selector", UiPlacement::fill(-6, -6, -6, -6),
                                      Color(1, 1, 1, 0.3f), ImageShape::RoundedRect)
                         .gameObject()
                         .ref();
    // After the last level there is no next one: the same button, greyed and saying so.
    GameObject& nextOff = UiBuilder::image(mc, "NextDisabled", at(0.5f, 0, 85, 28, 150, 80),
                                           Color(0.42f, 0.42f, 0.45f), ImageShape::RoundedRect)
                              .gameObject();
    UiBuilder::text(nextOff, "Text", UiPlacement::fill(), "NEXT", 30, engine::TextAnchor::MiddleCenter,
                    Color(0.72f, 0.72f, 0.74f));
    h.NextDisabled = nextOff.ref();
    h.NextDisabled->setActive(false);

    GameObject& fail = panel(root, "Fail", {640, 420});
    fail.setTag(tags::Fail);
    h.FailWindow = fail.ref();
    label(fail, "Title", at(0.5f, 1, 0, -60, 560, 70), "MISSION FAILED", 44);
    h.failReason = label(fail, "Reason", at(0.5f, 1, 0, -125, 600, 50), "You crashed", 30);
    h.failReason->gameObject().addComponent<FailReasonLabel>();
    UiBuilder::image(fail, "CoinIcon", at(0.5f, 0.5f, -60, 0, 50, 50), Color::yellow(), ImageShape::Coin);
    h.FailTxt = engine::Ref<engine::Text>(&UiBuilder::text(fail, "Coins", at(0.5f, 0.5f, 70, 0, 180, 56), "0",
                                                           32, engine::TextAnchor::MiddleLeft));
    h.FMenu = button(fail, "FMenu", at(0.5f, 0, -180, 70, 160, 80), "MENU");
    h.FRestart = button(fail, "FRestart", at(0.5f, 0, 0, 70, 160, 80), "RETRY");
    h.FailSkip = button(fail, "FailSkip", at(0.5f, 0, 180, 70, 160, 80), "SKIP",
                        onManager([](manager& m) { m.Skip(); }));
    // The skip action is already attached, but the button can't be pressed until something makes
    // it interactable. Its glow is a separate child, also off, so enabling the button does not
    // light it.
    h.FailSkip->setInteractable(false);
    h.skipbotninternal =
        UiBuilder::image(h.FailSkip->gameObject(), "SkipGlow", UiPlacement::fill(-4, -4, -4, -4),
                         Color(1, 1, 1, 0.25f), ImageShape::RoundedRect)
            .gameObject()
            .ref();
    h.skipbotninternal->setActive(false);

    GameObject& pause = panel(root, "Pause", {600, 420});
    pause.setTag(tags::Pause);
    h.PauseWindow = pause.ref();
    label(pause, "Title", at(0.5f, 1, 0, -70, 500, 70), "PAUSED", 44);
    UiBuilder::image(pause, "CoinIcon", at(0.5f, 0.5f, -60, 20, 50, 50), Color::yellow(), ImageShape::Coin);
    h.PauseTxt = engine::Ref<engine::Text>(&UiBuilder::text(pause, "Coins", at(0.5f, 0.5f, 70, 20, 180, 56),
                                                            "0", 32, engine::TextAnchor::MiddleLeft));
    h.PMenu = button(pause, "PMenu", at(0.5f, 0, -170, 70, 150, 80), "MENU");
    h.PRestart = button(pause, "PRestart", at(0.5f, 0, 0, 70, 150, 80), "RESTART");
    h.PResume =
        button(pause, "PResume", at(0.5f, 0, 170, 70, 150, 80), "RESUME", {}, Color(0.3f, 0.8f, 0.3f));

    // The name comes from a shared constant instead of a literal; keep it that way so that this
    // object and other users of the constant agree.
    GameObject& rew = panel(root, objectnames::rewpanel, {640, 380});
    h.rewpanel = rew.ref();
    label(rew, "Title", at(0.5f, 1, 0, -70, 560, 70), "TIME IS UP", 44);
    label(rew, "Offer", at(0.5f, 0.5f, 0, 10, 560, 60), "Watch an ad for 60 more seconds?", 28);
    // The 60 seconds stand only in the two texts. The time really granted is decided in
    // Timerewwfunc, so a change there needs both texts changed too.
    h.ExtraTime = button(rew, "ExtraTime", at(0.5f, 0, 130, 70, 200, 80), "+60 s",
                         onController([](LevelController& c) { c.Timerewwfunc(); }), Color(0.3f, 0.8f, 0.3f));
    h.NoThanks = button(rew, "NoThanks", at(0.5f, 0, -130, 70, 200, 80), "NO THANKS");
    auto rewRef = h.rewpanel;
    // The reason is set before Fail() is called, so it is already in place while the failure is
    // handled. The panel is hidden first and without asking for a manager; with none running, the
    // offer still closes but no failure follows.
    h.NoThanks->onClick.addListener([rewRef] {
        if (rewRef) rewRef->setActive(false);
        FailReason::set(FailReason::Kind::OutOfTime);
        if (manager::instance) manager::instance->Fail();
    });
    rew.setActive(false);

    GameObject& noAds = panel(root, "NoAdsAvailable", {520, 200});
    label(noAds, "Text", UiPlacement::fill(), "No video available right now", 28);
    h.NoAdsAvailableMsgBox = noAds.ref();
    GameObject& adBreak = panel(root, "Adsbreakss", {400, 160});
    label(adBreak, "Text", UiPlacement::fill(), "Ad break", 30);
    adBreak.setActive(false);
    h.Adsbreakss = adBreak.ref();
}

// A start-screen card: a dark rounded panel with a coloured band and its caption on top.
GameObject& startCard(GameObject& parent, const char* name, const UiPlacement& p, const char* caption) {
    // The caption takes the band's place and is added after it, so it is drawn on top. Callers add
    // their own content to the returned card and must keep it below the band: the facts text on
    // the right card leaves 44 free at the top for this.
    GameObject& card =
        UiBuilder::image(parent, name, p, Color(0.05f, 0.08f, 0.14f, 0.85f), ImageShape::RoundedRect)
            .gameObject();
    UiBuilder::image(card, "Band", at(0.5f, 1, 0, -16, 190, 36), Color(0.95f, 0.66f, 0.15f),
                     ImageShape::RoundedRect);
    UiBuilder::text(card, "Caption", at(0.5f, 1, 0, -16, 180, 36), caption, 22,
                    engine::TextAnchor::MiddleCenter, Color(0.08f, 0.1f, 0.16f));
    return card;
}

// An aircraft seen from above, drawn with bars: fuselage, wings, tailplane.
void planeIcon(GameObject& card, engine::Vector2 centre) {
    const Color c(0.85f, 0.9f, 1.0f);
    // The icon is 100 by 64 with the nose up. The fuselage fills the full height, the wings sit 8
    // above the middle, and the shorter tailplane lies 24 below it, covering -28.5 to -19.5, just
    // inside the lower edge at -32.
    GameObject& icon =
        UiBuilder::element(card, "Icon", UiPlacement::centered(centre, {100, 64})).gameObject();
    UiBuilder::image(icon, "Fuselage", UiPlacement::centered({0, 0}, {12, 64}), c, ImageShape::RoundedRect);
    UiBuilder::image(icon, "Wings", UiPlacement::centered({0, 8}, {96, 14}), c, ImageShape::RoundedRect);
    UiBuilder::image(icon, "Tail", UiPlacement::centered({0, -24}, {38, 9}), c, ImageShape::RoundedRect);
}

// A clock face: a ring with two hands.
void clockIcon(GameObject& parent, const UiPlacement& p) {
    const Color c(0.95f, 0.66f, 0.15f);
    GameObject& icon = UiBuilder::image(parent, "Clock", p, c, ImageShape::Ring).gameObject();
    // Each hand is 10 long and centred 4 from the middle, so it runs from -1 to 9. Both cover the
    // centre by 1, which joins them without a gap.
    UiBuilder::image(icon, "Hour", UiPlacement::centered({0, 4}, {3, 10}), c);
    UiBuilder::image(icon, "Minute", UiPlacement::centered({4, 0}, {10, 3}), c);
}

// Unlike the windows, each of these screens has a canvas of its own, so each can be shown alone
// and has its own place in the drawing order. The start and loading screens are left active; the
// landing choice is hidden until it is needed.
void buildOverlays(CareerHud& h) {
    // The landing choice pauses the flight; it sits above everything the flight shows.
    GameObject& choice = UiBuilder::canvas("LandingChoice", 30).gameObject();
    h.Buttonimage = choice.ref();
    GameObject& box = panel(choice, "Box", {680, 300});
    label(box, "Title", at(0.5f, 1, 0, -60, 600, 60), "HOW DO YOU WANT TO LAND?", 34);
    auto hideChoice = [ref = h.Buttonimage] {
        if (ref) ref->setActive(false);
    };
    h.Manual = button(box, "Manual", at(0.5f, 0, -150, 80, 240, 90), "MANUAL",
                      onManager([](manager& m) { m.manuallandings(); }));
    h.Automatic = button(box, "Automatic", at(0.5f, 0, 150, 80, 240, 90), "AUTOMATIC",
                         onManager([](manager& m) { m.AutomaticLandings(); }), Color(0.3f, 0.8f, 0.3f));
    // Hiding is a listener of its own, apart from the manager call, so either button closes the
    // box even when no manager is there to take the choice.
    h.Manual->onClick.addListener(hideChoice);
    h.Automatic->onClick.addListener(hideChoice);
    choice.setActive(false);

    auto& hdCanvas = UiBuilder::canvas("AutoLandingHud", 15);
    hdCanvas.gameObject().setTag(tags::hd);
    label(hdCanvas.gameObject(), "Text", at(0.5f, 1, 0, -60, 600, 60), "AUTOMATIC LANDING", 36);
    h.imageanim = UiBuilder::image(hdCanvas.gameObject(), "imageanim", at(0.5f, 0, 0, 120, 200, 80),
                                   Color(1, 1, 1, 0.6f), ImageShape::RoundedRect)
                      .gameObject()
                      .ref();
    h.imageanim->setActive(false);
    // Only the Canvas component is switched off; the tagged object stays active. To show the
    // read-out, enable the canvas: calling setActive on hd would change nothing. The imageanim box
    // inside has its own switch and stays hidden when the canvas comes on.
    hdCanvas.enabled = false;
    h.hd = hdCanvas.gameObject().ref();

    GameObject& start = UiBuilder::canvas("StartScreen", 25).gameObject();
    h.startScreen = start.ref();
    // Two cards either side of the play button (the aircraft flown, the level's facts) and a
    // strip along the bottom saying when the clock starts; all go at PLAY.
    GameObject& left = startCard(start, "Left", UiPlacement::centered({-265, -70}, {190, 200}), "AIRCRAFT");
    planeIcon(left, {0, 10});
    // Name and facts start empty and are written later through aircraftName and levelFacts, so the
    // same two cards serve any level.
    h.aircraftName =
        engine::Ref<engine::Text>(&UiBuilder::text(left, "Name", at(0.5f, 0, 0, 22, 180, 40), "", 28));
    h.Left = left.ref();
    GameObject& right =
        startCard(start, "Right", UiPlacement::centered({265, -70}, {190, 200}), "THE FLIGHT");
    h.levelFacts = engine::Ref<engine::Text>(&UiBuilder::text(
        right, "Facts", UiPlacement::fill(14, 12, 14, 44), "", 24, engine::TextAnchor::MiddleCenter));
    h.Right = right.ref();
    GameObject& strip = UiBuilder::image(start, "Mountain", at(0.5f, 0, 0, 88, 760, 48),
                                         Color(0.05f, 0.08f, 0.14f, 0.8f), ImageShape::RoundedRect)
                            .gameObject();
    clockIcon(strip, at(0, 0.5f, 34, 0, 30, 30));
    UiBuilder::text(strip, "Text", UiPlacement::fill(60, 0, 16, 0), "The clock starts when you press PLAY",
                    24);
    h.Mountain = strip.ref();
    // A copy is captured and not h itself: h refers to a local of build() that is gone once the
    // HUD is returned, long before PLAY can be pressed.
    auto startRef = h.startScreen;
    h.Play = button(
        start, "Play", UiPlacement::centered({0, -40}, {300, 110}), "PLAY",
        [startRef] {
            // The manager starts the flight first, then the screen goes. The screen is hidden even
            // when there is no manager.
            if (manager::instance) manager::instance->letsplay();
            if (startRef) startRef->setActive(false);
        },
        Color(0.3f, 0.8f, 0.3f));
    // The level's task in one line, above the play button (the level's setup writes it). It
    // spans the screen less the button columns at the sides, so on a narrower screen (4:3) it
    // leaves ">>", CAM and pause uncovered.
    const UiPlacement briefAt{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 110}, {-340, 130}};
    GameObject& brief = UiBuilder::image(start, "ObjectiveBox", briefAt, Color(0.05f, 0.08f, 0.14f, 0.8f),
                                         ImageShape::RoundedRect)
                            .gameObject();
    h.objective = engine::Ref<engine::Text>(
        &UiBuilder::text(brief, "Objective", UiPlacement::fill(20, 8, 20, 8), "", 30));

    // On the topmost canvas with an opaque, full-screen background, so while it is active it
    // covers whatever the other canvases show.
    GameObject& loading = UiBuilder::canvas("LoadingScreen", 50).gameObject();
    UiBuilder::image(loading, "Background", UiPlacement::fill(), Color(0.08f, 0.1f, 0.16f));
    UiBuilder::text(loading, "Text", UiPlacement::centered({0, 0}, {600, 80}), "LOADING...", 44);
    h.loadingscreen = loading.ref();
}

} // namespace

CareerHud CareerHud::build() {
    // Each builder fills only its own fields, and fields none of them sets stay empty. Copying or
    // returning the struct copies references, not screens, so call this once per scene: a second
    // call would build a second set of canvases with the same tags.
    CareerHud h;
    buildFlyingControls(h);
    buildWindows(h);
    buildOverlays(h);
    return h;
}

} // namespace content
