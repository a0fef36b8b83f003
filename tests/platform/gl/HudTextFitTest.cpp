// The flying screen's read-outs laid out with the real fonts: at their widest the numbers and
// words stay inside their boxes and clear of each other, at 16:9 and at 4:3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/career/HudInputWatch.h"
#include "content/race/RaceHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/gl/FontLibrary.h"
#include "platform/gl/TextLayout.h"
#include "game/state/Keys.h"

using engine::GameObject;
using engine::Rect;

namespace {

class HudTextFit : public ::testing::Test {
  protected:
    // The fonts are loaded once for the whole suite and shared, while the Runtime and its prefs
    // store are new for each test.
    static void SetUpTestSuite() { fonts = new platform::FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }
    static platform::FontLibrary* fonts;

    engine::Runtime rt;
    HudTextFit() { rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>()); }

    static GameObject& part(GameObject& box, const char* name) {
        GameObject* g = box.child(name);
        EXPECT_NE(g, nullptr) << name;
        // A missing part is recorded as a failure, and the box stands in for it, so the function
        // can return a reference without touching null.
        return g ? *g : box;
    }
    static Rect rectOf(GameObject& g) { return g.getComponent<engine::Graphic>()->screenRect(); }

    // The pixels the label's glyphs cover, laid out as the renderer lays it out.
    static Rect inkOf(GameObject& g) {
        auto* t = g.getComponent<engine::Text>();
        // Font size times the canvas scale, rounded to whole pixels and never below 4: size 30 at
        // a scale of 1.5 gives 45. Layout and glyph bitmaps must use the same size, or the
        // measured ink would not match the placing.
        const int px = std::max(4, int(std::lround(float(t->fontSize()) * t->pixelsPerUnit())));
        const platform::TextLayoutResult lay = platform::TextLayout::layout(
            *fonts, t->text(), px, t->bold(), t->wrap(), t->alignment(), t->screenRect());
        // Starts inside out, so the first glyph with ink sets all four edges. If none has any, x1
        // stays below x0 and an empty Rect comes back.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const platform::PlacedGlyph& pg : lay.glyphs) {
            platform::GlyphBitmap b;
            // Glyphs without ink, such as spaces, are skipped, as they would widen the box without
            // covering a pixel.
            if (!fonts->render(pg.face, pg.glyph, px, b) || b.width == 0) continue;
            // The pen position is rounded before the bearing is added: a pen at 10.6 with a
            // bearing of 2 puts the left edge at 13. With y upwards, gy is the top of the glyph
            // and its height reaches down from there.
            const float gx = std::round(pg.x) + float(b.bearingX), gy = std::round(pg.y) + float(b.bearingY);
            x0 = std::min(x0, gx);
            x1 = std::max(x1, gx + float(b.width));
            y0 = std::min(y0, gy - float(b.height));
            y1 = std::max(y1, gy);
        }
        return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // A gap on any one side is enough. With a gap of 4, a box ending at 100 is clear of one
    // starting at 104 but not of one starting at 103.
    static bool apart(const Rect& a, const Rect& b, float gap) {
        return a.xMax() + gap <= b.xMin() || b.xMax() + gap <= a.xMin() || a.yMax() + gap <= b.yMin() ||
               b.yMax() + gap <= a.yMin();
    }
    // Touching edges count as inside.
    static bool inside(const Rect& in, const Rect& box) {
        return in.xMin() >= box.xMin() && in.xMax() <= box.xMax() && in.yMin() >= box.yMin() &&
               in.yMax() <= box.yMax();
    }
    static std::string show(const Rect& r) {
        return "[" + std::to_string(int(r.xMin())) + ".." + std::to_string(int(r.xMax())) + " x " +
               std::to_string(int(r.yMin())) + ".." + std::to_string(int(r.yMax())) + "]";
    }
};
platform::FontLibrary* HudTextFit::fonts = nullptr;

struct Screen {
    int w, h;
};
// One wide screen (1280 / 720 = 1.78) and one narrow (1024 / 768 = 1.33); a change of shape moves
// and scales the boxes.
constexpr Screen kScreens[] = {{1280, 720}, {1024, 768}};

TEST_F(HudTextFit, CoinCountsUpToSevenDigitsStayClearOfTheCoin) {
    ASSERT_TRUE(fonts->ok());
    content::RaceHud hud = content::RaceHud::build();
    // The watch has to be given the label it writes; the test sets only the stored total and never
    // the text itself.
    hud.base.NormanlCanvas->addComponent<content::HudInputWatch>().coins = hud.base.hudCoins;
    GameObject* box = GameObject::find("CoinBox");
    ASSERT_NE(box, nullptr);
    for (Screen s : kScreens)
        for (const char* coins : {"0", "1500", "12000", "99999", "250000", "1234567"}) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " " + coins);
            engine::Input::setScreenSize(s.w, s.h);
            Keys::setTotalScore(std::stoi(coins));
            rt.advanceFrames(1, 0.02); // the input watch writes the count
            // Makes sure the new count has arrived; otherwise the ink of the previous number would
            // be measured.
            ASSERT_EQ(hud.base.hudCoins->text(), coins);
            const Rect ink = inkOf(part(*box, "Coins"));
            const Rect coin = rectOf(part(*box, "CoinIcon"));
            // The ink is compared with the coin's whole rectangle, so at least 4 pixels must stay
            // free between them.
            EXPECT_TRUE(apart(ink, coin, 4.0f)) << show(ink) << " runs into the coin " << show(coin);
            EXPECT_TRUE(inside(ink, rectOf(*box))) << show(ink) << " leaves the box " << show(rectOf(*box));
        }
}

TEST_F(HudTextFit, TheRacePositionAndWhoFinishedAheadDoNotOverlap) {
    ASSERT_TRUE(fonts->ok());
    content::RaceHud hud = content::RaceHud::build();
    GameObject* box = GameObject::find("RacePosition");
    ASSERT_NE(box, nullptr);
    for (Screen s : kScreens)
        for (auto [place, ahead] : {std::pair{"1st", ""}, std::pair{"2nd", "1 finished ahead"},
                                    std::pair{"12th", "11 finished ahead"}}) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " " + place);
            engine::Input::setScreenSize(s.w, s.h);
            // These labels are set directly, so no frame has to run before they are measured.
            hud.position->setText(place);
            hud.finishedAhead->setText(ahead);
            std::vector<std::pair<const char*, Rect>> inks = {{"POS", inkOf(part(*box, "Caption"))},
                                                              {"position", inkOf(part(*box, "Position"))}};
            // Left out for the winner, whose text is empty: inkOf would return an empty Rect at
            // the origin, which says nothing about the box.
            if (*ahead) inks.emplace_back("finished ahead", inkOf(part(*box, "FinishedAhead")));
            for (size_t i = 0; i < inks.size(); ++i) {
                EXPECT_TRUE(inside(inks[i].second, rectOf(*box)))
                    << inks[i].first << " " << show(inks[i].second) << " leaves the box "
                    << show(rectOf(*box));
                // Starting at i + 1 compares each pair once: three labels make three pairs, and
                // two make one.
                for (size_t j = i + 1; j < inks.size(); ++j)
                    EXPECT_TRUE(apart(inks[i].second, inks[j].second, 2.0f))
                        << inks[i].first << " " << show(inks[i].second) << " overlaps " << inks[j].first
                        << " " << show(inks[j].second);
            }
        }
}

} // namespace
