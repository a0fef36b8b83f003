#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {

struct Screen {
    int w, h;
    float scale; // pixels per reference unit with match 0.5
    friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.w << "x" << s.h; }
};

void expectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class RectResolution : public ::testing::TestWithParam<Screen> {
  protected:
    Runtime rt;
};

} // namespace

TEST_P(RectResolution, AnchorsPivotsAndNestingFollowTheScaledReferenceSpace) {
    const Screen sc = GetParam();
    Input::setScreenSize(sc.w, sc.h);
    const float W = static_cast<float>(sc.w), H = static_cast<float>(sc.h), s = sc.scale;
    EXPECT_NEAR(CanvasScaler::scaleFactor(sc.w, sc.h), s, 1e-4f);

    Canvas& canvas = UiBuilder::canvas("HUD");
    GameObject& root = canvas.gameObject();
    EXPECT_NEAR(canvas.scaleFactor(), s, 1e-4f);
    expectRect(root.getComponent<RectTransform>()->screenRect(), 0, 0, W, H, "canvas covers the screen");

    // Pinned 20 units inside the top-right corner: stays on that corner on every aspect.
    RectTransform& corner =
        UiBuilder::element(root, "Corner", UiPlacement::at({1, 1}, {-20, -20}, {200, 100}));
    expectRect(corner.screenRect(), W - 220 * s, H - 120 * s, 200 * s, 100 * s, "top-right corner");

    // Stretched with insets: grows with the screen, margins scale.
    RectTransform& panel = UiBuilder::element(root, "Panel", UiPlacement::fill(10, 20, 30, 40));
    expectRect(panel.screenRect(), 10 * s, 20 * s, W - 40 * s, H - 60 * s, "stretched panel");

    // Fixed size about the centre, moved up 50 units.
    RectTransform& box = UiBuilder::element(root, "Box", UiPlacement::centered({0, 50}, {300, 200}));
    expectRect(box.screenRect(), W / 2 - 150 * s, H / 2 - 50 * s, 300 * s, 200 * s, "centred box");
    expectRect(box.rect(), -150, -100, 300, 200, "local rect is relative to the pivot");

    // A child stretched over the left half of the box, pivot lower-left.
    RectTransform& half = UiBuilder::element(box.gameObject(), "Left", UiPlacement::fill());
    half.setAnchors({0, 0}, {0.5f, 1});
    half.setPivot({0, 0});
    half.setSizeDelta({0, 0});
    half.setAnchoredPosition({0, 0});
    expectRect(half.screenRect(), W / 2 - 150 * s, H / 2 - 50 * s, 150 * s, 200 * s, "nested half");

    // The Transform's scale grows an element (and its children) about its pivot.
    RectTransform& pulse =
        UiBuilder::element(box.gameObject(), "Pulse", UiPlacement::centered({0, 0}, {50, 50}));
    pulse.gameObject().transform().setLocalScale({2, 2, 1});
    RectTransform& dot =
        UiBuilder::element(pulse.gameObject(), "Dot", UiPlacement::at({0, 0}, {0, 0}, {10, 10}));
    expectRect(pulse.screenRect(), W / 2 - 50 * s, H / 2 + 50 * s - 50 * s, 100 * s, 100 * s,
               "scaled element");
    expectRect(dot.screenRect(), W / 2 - 50 * s, H / 2, 20 * s, 20 * s, "child of a scaled element");

    // Screen points map back into an element's own units.
    Vector2 local;
    ASSERT_TRUE(box.screenToLocal({W / 2 + 150 * s, H / 2 + 150 * s}, local));
    EXPECT_NEAR(local.x, 150.0f, 0.01f);
    EXPECT_NEAR(local.y, 100.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectResolution,
                         ::testing::Values(Screen{1280, 720, 1.0f}, Screen{1920, 1080, 1.5f},
                                           Screen{2160, 1080, 1.5909903f}, Screen{1024, 768, 0.9237604f}),
                         [](const auto& tc) {
                             return std::to_string(tc.param.w) + "x" + std::to_string(tc.param.h);
                         });

TEST(CanvasSize, WiderScreensShowMoreOnTheSidesAndTallerOnesMoreAboveAndBelow) {
    // 2160x1080 is wider than 16:9: the canvas is wider than 1280 units and shorter than 720.
    Vector2 wide = CanvasScaler::canvasSize(2160, 1080);
    EXPECT_GT(wide.x, kReferenceWidth);
    EXPECT_LT(wide.y, kReferenceHeight);
    Vector2 tall = CanvasScaler::canvasSize(1024, 768);
    EXPECT_LT(tall.x, kReferenceWidth);
    EXPECT_GT(tall.y, kReferenceHeight);
    // Match 0 follows the width exactly, 1 the height.
    EXPECT_FLOAT_EQ(CanvasScaler::canvasSize(2160, 1080, 0.0f).x, kReferenceWidth);
    EXPECT_FLOAT_EQ(CanvasScaler::canvasSize(2160, 1080, 1.0f).y, kReferenceHeight);
}

TEST(CanvasSize, ABadScreenSizeIsRefusedAndTheOldOneKept) {
    Runtime rt;
    Input::setScreenSize(1920, 1080);
    Input::setScreenSize(0, -5);
    EXPECT_EQ(Input::screenWidth(), 1920);
    EXPECT_EQ(Input::screenHeight(), 1080);
    EXPECT_FLOAT_EQ(CanvasScaler::scaleFactor(0, 0), 1.0f);
}
