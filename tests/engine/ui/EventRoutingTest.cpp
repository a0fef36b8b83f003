/*
 * Sends mouse and touch input through the frame loop and checks which of two overlapping buttons
 * is clicked. Stack builds the scene and counts the clicks. PressRouting alters a new Stack per
 * table row and clicks once, while Routing keeps one Stack per test for longer sequences of press,
 * move, release, cancel and destroy. In both, the Runtime is built before the Stack and outlives
 * it. Input only records the pointer; most presses take effect when a frame runs, so the order of
 * input calls and frames is part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFind.h"

using namespace engine;
using uitest::kFrame;

namespace {

// Two buttons on the same spot: "Over" on the front canvas, "Under" on the back one. The
// front canvas is created first, so only its sorting order puts it on top.
struct Stack {
    Canvas* front = nullptr;
    Canvas* back = nullptr;
    Button* over = nullptr;
    Button* under = nullptr;
    int overClicks = 0, underClicks = 0;
    // The middle of a 1280x720 screen. Both buttons are 200x100 about this point, so they span x
    // 540 to 740 and y 310 to 410.
    const Vector2 centre{640, 360};

    // The click callbacks capture this, so a Stack has to stay where it was built; a copy's
    // buttons would still count into the original.
    Stack() {
        front = &UiBuilder::canvas("Front", 5);
        back = &UiBuilder::canvas("Back", 0);
        // The panel covers the whole front canvas yet takes no press itself: the raycast at {5, 5}
        // in a later test finds nothing.
        GameObject& panel =
            UiBuilder::element(front->gameObject(), "Panel", UiPlacement::fill()).gameObject();
        over = &UiBuilder::button(panel, "Over", UiPlacement::centered({0, 0}, {200, 100}), "Over",
                                  [this] { ++overClicks; });
        under = &UiBuilder::button(back->gameObject(), "Under", UiPlacement::centered({0, 0}, {200, 100}),
                                   "Under", [this] { ++underClicks; });
    }
    // Adds a group on every call instead of looking for an existing one; the cases that use it
    // call it once per Stack.
    CanvasGroup& panelGroup() { return over->gameObject().parent()->addComponent<CanvasGroup>(); }
};

// One table row: arrange changes the new scene, then a single click has to produce exactly these
// two counts.
struct RoutingCase {
    const char* name;
    std::function<void(Stack&)> arrange;
    int overClicks, underClicks;
    // GoogleTest finds this by argument lookup and prints the case name in a failure instead of
    // the raw bytes of the struct.
    friend void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }
};

class PressRouting : public ::testing::TestWithParam<RoutingCase> {
  protected:
    Runtime rt;
};

} // namespace

TEST_P(PressRouting, APressGoesToTheTopMostVisibleControlAndNotThroughWhatIsDrawnOverIt) {
    Stack st;
    // Applied before any frame has run, so the two frames of the click are the first to see the
    // changed scene.
    GetParam().arrange(st);
    uitest::mouseClick(rt, st.centre);
    // Both counts matter: 0 and 1 means the press fell through to the back button, 0 and 0 means
    // the front one swallowed it.
    EXPECT_EQ(st.overClicks, GetParam().overClicks);
    EXPECT_EQ(st.underClicks, GetParam().underClicks);
}

// The last argument turns each case name into the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressRouting,
    ::testing::Values(
        RoutingCase{"TopCanvasWins", [](Stack&) {}, 1, 0},
        RoutingCase{"BackCanvasRaisedAboveWins", [](Stack& s) { s.back->setSortingOrder(9); }, 0, 1},
        RoutingCase{"HiddenObjectIsSkipped", [](Stack& s) { s.over->gameObject().setActive(false); }, 0, 1},
        RoutingCase{"SwitchedOffImageIsSkipped", [](Stack& s) { s.over->targetGraphic()->enabled = false; },
                    0, 1},
        RoutingCase{"SwitchedOffCanvasIsSkipped", [](Stack& s) { s.front->enabled = false; }, 0, 1},
        RoutingCase{"NonRaycastImageIsSkipped",
                    [](Stack& s) { s.over->targetGraphic()->setRaycastTarget(false); }, 0, 1},
        RoutingCase{"GroupThatBlocksNothingLetsThePressThrough",
                    [](Stack& s) { s.panelGroup().setBlocksRaycasts(false); }, 0, 1},
        // A locked control still covers what is under it: the press is spent on it.
        RoutingCase{"NonInteractableButtonTakesThePressAndIgnoresIt",
                    [](Stack& s) { s.over->setInteractable(false); }, 0, 0},
        RoutingCase{"NonInteractableGroupTakesThePressAndIgnoresIt",
                    [](Stack& s) { s.panelGroup().setInteractable(false); }, 0, 0},
        RoutingCase{"TransparentGroupStillTakesPresses", [](Stack& s) { s.panelGroup().setAlpha(0.0f); }, 1,
                    0}),
    [](const auto& tc) { return std::string(tc.param.name); });

class Routing : public ::testing::Test {
  protected:
    // Declared ahead of st because members are built in this order and destroyed in reverse: the
    // scene is made and torn down while the Runtime exists.
    Runtime rt;
    Stack st;
};

TEST_F(Routing, AClickNeedsTheReleaseOverTheSameControl) {
    uitest::mouseDown(rt, st.centre);
    EXPECT_TRUE(st.over->isPressed());
    EXPECT_EQ(EventSystem::current()->pressedBy(PointerEvent::kMouse), st.over);
    // {20, 20} lies outside both buttons, so this release ends the press without a click.
    uitest::mouseMove(rt, {20, 20});
    uitest::mouseUp(rt, {20, 20});
    EXPECT_FALSE(st.over->isPressed());
    EXPECT_EQ(st.overClicks, 0);
    // Sliding off and back on before letting go still clicks.
    uitest::mouseDown(rt, st.centre);
    uitest::mouseMove(rt, {20, 20});
    // The release lands at {650, 370}, not on the pressed point but still inside the button.
    uitest::mouseUp(rt, st.centre + Vector2{10, 10});
    EXPECT_EQ(st.overClicks, 1);
    EXPECT_EQ(st.underClicks, 0);
}

TEST_F(Routing, TouchesPressLikeTheMouseAndATapBetweenTwoFramesStillClicks) {
    rt.runFrame(kFrame);
    // Both events arrive before a single frame, which must handle them in order; looking only at
    // the finger's latest state would lose the tap.
    Input::touchBegan(4, st.centre);
    Input::touchEnded(4, st.centre);
    rt.runFrame(kFrame);
    EXPECT_EQ(st.overClicks, 1);
    // Two fingers: one on each of two buttons, each clicks on its own release.
    int leftClicks = 0;
    // Anchored to the middle of the left edge and pushed in by 20, so it covers x 20 to 120 and y
    // 310 to 410; {90, 360} hits it.
    UiBuilder::button(st.front->gameObject(), "Left", UiPlacement::at({0, 0.5f}, {20, 0}, {100, 100}), "",
                      [&] { ++leftClicks; });
    Input::touchBegan(1, st.centre);
    Input::touchBegan(2, {90, 360});
    rt.runFrame(kFrame);
    // The second finger lifts first. The other button has to stay pressed, so presses are kept per
    // finger id.
    Input::touchEnded(2, {90, 360});
    rt.runFrame(kFrame);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(st.overClicks, 1);
    EXPECT_TRUE(st.over->isPressed());
    Input::touchEnded(1, st.centre);
    rt.runFrame(kFrame);
    EXPECT_EQ(st.overClicks, 2);
}

TEST_F(Routing, ACanceledTouchOrALostFocusReleasesWithoutAClick) {
    rt.runFrame(kFrame);
    Input::touchBegan(1, st.centre);
    rt.runFrame(kFrame);
    Input::touchCanceled(1);
    rt.runFrame(kFrame);
    EXPECT_FALSE(st.over->isPressed());
    uitest::mouseDown(rt, st.centre);
    // No frame runs before the check: the pause itself drops the press. The mouse button is still
    // down, and its release after the resume must not click.
    rt.sendApplicationPause(true);
    EXPECT_FALSE(st.over->isPressed());
    rt.sendApplicationPause(false);
    uitest::mouseUp(rt, st.centre);
    EXPECT_EQ(st.overClicks, 0);
}

TEST_F(Routing, HidingOrDestroyingAHeldControlCancelsItsPress) {
    uitest::mouseDown(rt, st.centre);
    // Hidden and shown again with no frame between, so the press has to be dropped at the moment
    // of hiding; a check made once per frame would miss it.
    st.over->gameObject().setActive(false);
    st.over->gameObject().setActive(true);
    uitest::mouseUp(rt, st.centre);
    EXPECT_EQ(st.overClicks, 0);
    EXPECT_FALSE(st.over->isPressed());
    // Destroyed under the finger: the release finds nothing and the next press goes below.
    uitest::mouseDown(rt, st.centre);
    // From here on the test reads only the counters and no longer uses st.over.
    GameObject::destroy(&st.over->gameObject());
    uitest::mouseUp(rt, st.centre);
    uitest::mouseClick(rt, st.centre);
    EXPECT_EQ(st.overClicks, 0);
    EXPECT_EQ(st.underClicks, 1);
}

TEST_F(Routing, ClickFromCodeKeepsThePlayersRules) {
    EXPECT_TRUE(st.over->click());
    EXPECT_EQ(st.overClicks, 1);
    st.over->setInteractable(false);
    EXPECT_FALSE(st.over->click());
    st.over->setInteractable(true);
    st.front->enabled = false;
    EXPECT_FALSE(st.over->click());
    st.front->enabled = true;
    st.over->gameObject().setActive(false);
    EXPECT_FALSE(st.over->click());
    EXPECT_FALSE(UiFind::click("Front/Panel/Over")); // not found while hidden
    st.over->gameObject().setActive(true);
    EXPECT_TRUE(UiFind::click("Front/Panel/Over"));
    // One click from the direct call and one by path; the refused calls added nothing.
    EXPECT_EQ(st.overClicks, 2);
}

TEST_F(Routing, PointerOverUIReportsOnlyRaycastableGraphics) {
    rt.runFrame(kFrame);
    // No frame follows the move, so pointerOverUI must answer for the current position and not for
    // that of the last frame.
    Input::setMousePosition(st.centre);
    EXPECT_TRUE(EventSystem::current()->pointerOverUI());
    EXPECT_EQ(EventSystem::current()->raycast(st.centre), st.over);
    Input::setMousePosition({5, 5});
    EXPECT_FALSE(EventSystem::current()->pointerOverUI());
    EXPECT_EQ(EventSystem::current()->raycast({5, 5}), nullptr);
}

TEST_F(Routing, ListenersThatRemoveThemselvesOrAddOthersDuringAClickAreSafe) {
    int a = 0, b = 0, late = 0;
    int idA = 0;
    // idA is captured by reference because addListener returns the id only after the lambda has
    // been made.
    idA = st.under->onClick.addListener([&] {
        ++a;
        st.under->onClick.removeListener(idA);
        st.under->onClick.addListener([&] { ++late; });
    });
    st.under->onClick.addListener([&] { ++b; });
    // The button is clicked although another covers it: click() from code does not ask what lies
    // on top.
    st.under->click();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(late, 0); // added during the click: runs from the next one
    // The first listener is gone and adds no further one, so late rises by just one while b
    // reaches 2.
    st.under->click();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(late, 1);
    st.under->onClick.removeAllListeners();
    EXPECT_EQ(st.under->onClick.listenerCount(), 0);
}
