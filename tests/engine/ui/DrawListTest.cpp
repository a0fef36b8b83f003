/*
 * Checks the flat list of interface elements that is built from the canvases, its order from back
 * to front, and the position, colour and rotation stored in its items. A rebuild walks the current
 * objects and also writes each graphic's place back to it, so list and element can be compared.
 * Changes to the canvases show in the list only after another rebuild. The last test reads colours
 * straight from the button's graphic and needs no list.
 */
#include <gtest/gtest.h>

#include "UiTestPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDrawList.h"

using namespace engine;

namespace {
class DrawList : public ::testing::Test {
  protected:
    Runtime rt;
    UiDrawList list;
    // Gives the position of a graphic in the list, or -1 when it is not drawn, which matches what
    // the graphic's own draw order reports.
    int indexOf(const Graphic* g) const {
        for (size_t i = 0; i < list.items().size(); ++i)
            if (list.items()[i].graphic == g) return static_cast<int>(i);
        return -1;
    }
};
} // namespace

TEST_F(DrawList, BackToFrontByCanvasOrderThenParentsBeforeChildren) {
    // The front canvas is created first, so the expected order can come only from the sorting
    // numbers 10 and -1.
    Canvas& top = UiBuilder::canvas("Top", 10);
    Canvas& bottom = UiBuilder::canvas("Bottom", -1);
    Image& bg = UiBuilder::image(bottom.gameObject(), "Bg", UiPlacement::fill(), Color::blue());
    Image& panel = UiBuilder::image(top.gameObject(), "Panel", UiPlacement::fill(100, 100, 100, 100));
    Image& first = UiBuilder::image(panel.gameObject(), "First", UiPlacement::centered({-50, 0}, {80, 80}));
    Text& label = UiBuilder::text(first.gameObject(), "Label", UiPlacement::fill(), "7", 40);
    Image& second = UiBuilder::image(panel.gameObject(), "Second", UiPlacement::centered({50, 0}, {80, 80}));
    Image& hidden = UiBuilder::image(panel.gameObject(), "Hidden", UiPlacement::fill());
    hidden.gameObject().setActive(false);

    list.rebuild();
    // Six graphics were made and one is inactive. The label comes before the second image because
    // a child is drawn right after its parent, ahead of the parent's next sibling.
    ASSERT_EQ(list.items().size(), 5u);
    EXPECT_EQ(indexOf(&bg), 0);
    EXPECT_EQ(indexOf(&panel), 1);
    EXPECT_EQ(indexOf(&first), 2);
    EXPECT_EQ(indexOf(&label), 3);
    EXPECT_EQ(indexOf(&second), 4);
    EXPECT_EQ(indexOf(&hidden), -1);
    EXPECT_EQ(second.drawOrder(), 4);
    EXPECT_EQ(hidden.drawOrder(), -1);
    EXPECT_EQ(list.items()[3].graphic->kind(), GraphicKind::Text);
    EXPECT_FLOAT_EQ(label.screenFontSize(), 40.0f);

    top.enabled = false;
    list.rebuild();
    EXPECT_EQ(list.items().size(), 1u);
    // A graphic that drops out of the list must lose its old position 1, or it would still seem to
    // be drawn.
    EXPECT_EQ(panel.drawOrder(), -1);
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(bg.visible());
}

TEST_F(DrawList, NestedGroupsMultiplyAlphaAndTheItemMatchesTheElementsOwnAnswers) {
    Input::setScreenSize(1920, 1080);
    Canvas& c = UiBuilder::canvas("HUD");
    Image& outer = UiBuilder::image(c.gameObject(), "Outer", UiPlacement::fill());
    outer.gameObject().addComponent<CanvasGroup>().setAlpha(0.5f);
    Image& inner = UiBuilder::image(outer.gameObject(), "Inner", UiPlacement::centered({0, 0}, {100, 50}),
                                    Color(1, 0, 0, 0.8f), ImageShape::Star);
    inner.gameObject().addComponent<CanvasGroup>().setAlpha(0.5f);
    inner.gameObject().transform().setLocalEulerAngles({0, 0, 30});

    list.rebuild();
    const UiDrawItem& it = list.items()[static_cast<size_t>(indexOf(&inner))];
    // The image's own alpha of 0.8 passes through both groups: 0.8 x 0.5 x 0.5 = 0.2.
    EXPECT_NEAR(it.color.a, 0.8f * 0.25f, 1e-6f);
    EXPECT_NEAR(inner.drawColor().a, 0.8f * 0.25f, 1e-6f);
    EXPECT_EQ(it.screenRect, inner.screenRect());
    // At 1.5 pixels per unit the width of 100 becomes 150, centred on 960. The rectangle is not
    // widened by the turn of 30 degrees, which the item carries separately.
    EXPECT_NEAR(it.screenRect.width, 150.0f, 1e-3f);
    EXPECT_NEAR(it.screenRect.x, 960.0f - 75.0f, 1e-3f);
    EXPECT_NEAR(it.rotation, 30.0f, 1e-3f);
    EXPECT_NEAR(it.pixelsPerUnit, 1.5f, 1e-5f);
    EXPECT_EQ(static_cast<Image*>(it.graphic)->shape(), ImageShape::Star);
}

TEST_F(DrawList, ControlsTintTheirGraphicWhenPressedAndWhenLocked) {
    Canvas& c = UiBuilder::canvas("Menu");
    Button& b = UiBuilder::button(c.gameObject(), "Play", UiPlacement::centered({0, 0}, {200, 80}), "Play");
    EXPECT_EQ(b.targetGraphic()->drawColor(), Color::white());
    // The button sits in the middle of the canvas, and the pointer goes down on it there.
    uitest::mouseDown(rt, {640, 360});
    EXPECT_EQ(b.targetGraphic()->drawColor(), b.colors().pressedColor);
    uitest::mouseUp(rt, {640, 360});
    // The pointer is released first, so the colour that follows comes from the lock and not from
    // the press.
    b.setInteractable(false);
    EXPECT_EQ(b.targetGraphic()->drawColor(), b.colors().disabledColor);
}
