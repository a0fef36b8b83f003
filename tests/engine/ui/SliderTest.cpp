/*
 * Drags sliders with the mouse and checks the value, the change events and the anchors of fill and
 * handle. SliderDrag sets up a horizontal slider from 0 to 10 and stores each notified value in
 * heard, so the tests can check both what was reported and how often. The vertical test builds its
 * own slider and flips its direction in the middle of a drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
// A 400x40 slider centred on a 1280x720 screen: x from 440 to 840.
class SliderDrag : public ::testing::Test {
  protected:
    void SetUp() override {
        Canvas& c = UiBuilder::canvas("HUD");
        slider =
            &UiBuilder::slider(c.gameObject(), "Power", UiPlacement::centered({0, 0}, {400, 40}), 0, 10, 0);
        slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }
    // Turns a fraction of the track into a screen point: 0.25 gives x 540. Fractions above 1 lie
    // past the right end, 1.5 at x 1040.
    static Vector2 at(float fraction) { return {440.0f + 400.0f * fraction, 360.0f}; }
    Runtime rt;
    Slider* slider = nullptr;
    std::vector<float> heard;
};
} // namespace

TEST_F(SliderDrag, PressAndDragSetTheValueAndMoveFillAndHandle) {
    uitest::mouseDown(rt, at(0.25f));
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    uitest::mouseMove(rt, at(0.75f) + Vector2{0, 200}); // off the slider vertically: still dragging
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
    // Past the end the value clamps to the maximum, which is the third and last event of this
    // drag.
    uitest::mouseMove(rt, at(1.5f));
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    uitest::mouseMove(rt, at(1.6f)); // no change, no event
    uitest::mouseUp(rt, at(1.6f));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[0], 2.5f, 1e-4f);
    EXPECT_NEAR(heard[1], 7.5f, 1e-4f);
    EXPECT_FLOAT_EQ(heard[2], 10.0f);

    slider->setValue(5.0f);
    // 5 of 10 puts both anchors at 0.5, and the handle's centre at 440 + 200 = 640.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.5f);
    EXPECT_NEAR(slider->handleRect()->screenRect().center().x, 640.0f, 1e-3f);
}

TEST_F(SliderDrag, ValueRulesClampRoundAndNotifyOnlyOnChange) {
    slider->setValue(15.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->setValue(10.0f);
    slider->setValueWithoutNotify(3.0f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // Only the clamped 15 was heard: setting 10 again changed nothing, and the 3 was set silently.
    EXPECT_EQ(heard.size(), 1u);
    slider->setWholeNumbers(true);
    uitest::mouseDown(rt, at(0.26f));
    EXPECT_FLOAT_EQ(slider->value(), 3.0f); // 2.6 rounds to 3: unchanged, so nothing heard
    EXPECT_EQ(heard.size(), 1u);
    uitest::mouseUp(rt, at(0.26f));
    slider->setMaxValue(2.0f); // the range shrinks under the value
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    // Clamping 3 down to the new maximum counts as a change, so it is reported as the second
    // event.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SliderDrag, ALockedSliderIgnoresDrags) {
    slider->setInteractable(false);
    uitest::mouseDown(rt, at(0.5f));
    uitest::mouseMove(rt, at(0.9f));
    uitest::mouseUp(rt, at(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(heard.empty());
}

TEST(VerticalSlider, AVerticalSliderFollowsThePointerUpwards) {
    Runtime rt;
    Canvas& c = UiBuilder::canvas("HUD");
    // 40x400 centred: y from 160 to 560.
    Slider& s = UiBuilder::slider(c.gameObject(), "Throttle", UiPlacement::centered({0, 0}, {40, 400}), 0, 1,
                                  0, SliderDirection::BottomToTop);
    // 100 pixels above the lower end of a 400 pixel track: 100 / 400 = 0.25.
    uitest::mouseDown(rt, {640, 260});
    EXPECT_NEAR(s.value(), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(s.fillRect()->anchorMax().y, s.value());
    // Flipped while the button is still held. The drag goes on but is measured from the top: (560
    // - 200) / 400 = 0.9.
    s.setDirection(SliderDirection::TopToBottom);
    uitest::mouseMove(rt, {640, 200});
    EXPECT_NEAR(s.value(), 0.9f, 1e-4f);
}
