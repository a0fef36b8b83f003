/*
 * Checks the path from UTF-8 text to placed glyphs: decoding, right-to-left reordering, choosing a
 * face, shaping, then wrapping and aligning in a rectangle. The first two tests need no font; the
 * others use installed faces through FontLibrary, so the machine must have Arabic, CJK and Thai
 * ones. FontTest shares one library across its tests, while each TextShapingTest builds its own.
 * Positions have y growing upwards and are compared with some slack, since exact metrics depend on
 * the fonts found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gl/FontLibrary.h"
#include "platform/gl/TextLayout.h"

using platform::FontLibrary;
using platform::TextLayout;

namespace {

TEST(TextLayoutTest, Utf8DecodingKeepsGoingPastDamage) {
    // One sequence of each length from one to four bytes. For example C3 A9 gives (0x03 << 6) |
    // 0x29 = 0xE9.
    EXPECT_EQ(TextLayout::decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(TextLayout::decodeUtf8("\xFFok"), (std::u32string{0xFFFD, U'o', U'k'}));
    // Damage costs one replacement per byte, not per sequence: E2 promises three bytes and only
    // two are there, so E2 and the stray 82 each become U+FFFD.
    EXPECT_EQ(TextLayout::decodeUtf8("x\xE2\x82"), (std::u32string{U'x', 0xFFFD, 0xFFFD})) << "cut short";
    EXPECT_EQ(TextLayout::decodeUtf8("\xC3("), (std::u32string{0xFFFD, U'('})) << "bad continuation";
    EXPECT_TRUE(TextLayout::decodeUtf8("").empty());
}

TEST(TextLayoutTest, RightToLeftLinesComeInVisualOrderWithJoinedLetters) {
    EXPECT_EQ(TextLayout::visualOrder(U"Level 3"), U"Level 3");
    std::u32string arabic = TextLayout::decodeUtf8("مرحبا");
    std::u32string vis = TextLayout::visualOrder(arabic);
    // Sizes match because this word has no lam followed by alef, a pair that can merge into one
    // ligature; mind that when changing the word.
    ASSERT_EQ(vis.size(), arabic.size());
    // Presentation forms (joined shapes), the logical first letter drawn last (rightmost).
    for (char32_t c : vis)
        EXPECT_TRUE(c >= 0xFE70 && c <= 0xFEFF) << std::hex << uint32_t(c);
    EXPECT_TRUE(vis.back() == 0xFEE3 || vis.back() == 0xFEE1) << "meem, initial or isolated form";
    // Mixed line, left-to-right base: the Latin stays first, the Arabic run turns round.
    std::u32string mixed = TextLayout::visualOrder(TextLayout::decodeUtf8("ALT مرحبا"));
    EXPECT_EQ(mixed.substr(0, 4), U"ALT ");
    EXPECT_TRUE(TextLayout::hasRightToLeft(arabic));
    EXPECT_FALSE(TextLayout::hasRightToLeft(U"abc"));
}

class FontTest : public ::testing::Test {
  protected:
    // Built once before the first FontTest and deleted after the last, so whatever state the
    // library holds carries over between tests.
    static void SetUpTestSuite() { fonts = new FontLibrary(); }
    static void TearDownTestSuite() { delete fonts; }
    static FontLibrary* fonts;
};
FontLibrary* FontTest::fonts = nullptr;

TEST_F(FontTest, EveryScriptFindsAFace) {
    ASSERT_TRUE(fonts->ok()) << "a sans-serif face through fontconfig";
    struct Case {
        char32_t cp;
        const char* fileHint;
    };
    // Each hint is a case-sensitive part of the face's file path, so the result rests on how the
    // installed font files are named.
    for (Case c : {Case{U'A', "Sans"}, Case{0x0645, "Arabic"}, Case{0x4F60, "CJK"}, Case{0x0E2A, "Thai"}}) {
        int f = fonts->faceFor(c.cp, false);
        ASSERT_GE(f, 0) << std::hex << uint32_t(c.cp);
        EXPECT_NE(fonts->facePath(f).find(c.fileHint), std::string::npos) << fonts->facePath(f);
        EXPECT_GT(fonts->advance(f, fonts->glyphIndex(f, c.cp), 32), 4.0f);
    }
    EXPECT_EQ(fonts->faceFor(0x10FFFD, false), -1) << "a private-use code point no face has";
}

TEST_F(FontTest, WrapsAlignsAndStaysInsideTheRectangle) {
    engine::Rect r{100, 100, 300, 200};
    auto lay = TextLayout::layout(*fonts, "Fly through every ring before the timer runs out", 24, false, true,
                                  engine::TextAnchor::UpperRight, r);
    EXPECT_GE(lay.lines, 2);
    EXPECT_LE(lay.width, r.width + 1);
    float maxRight = 0, top = 0;
    for (const auto& g : lay.glyphs) {
        EXPECT_GE(g.x, r.x - 1);
        top = std::max(top, g.y);
        maxRight = std::max(maxRight, g.x);
    }
    // g.x is where a glyph starts, not where it ends, so the last letter of a right-aligned line
    // begins left of the edge at 400; the 40 units leave room for its width.
    EXPECT_GT(maxRight, r.xMax() - 40) << "right-aligned lines end at the right edge";
    EXPECT_LT(top, r.yMax()) << "the first baseline sits below the top";

    auto one = TextLayout::layout(*fonts, "A\nB\n\nC", 24, false, false, engine::TextAnchor::MiddleCenter, r);
    EXPECT_EQ(one.lines, 4) << "line breaks kept, empty line too";
    EXPECT_EQ(one.glyphs.size(), 3u);
    auto bold = TextLayout::layout(*fonts, "Bold", 24, true, false, engine::TextAnchor::MiddleLeft, r);
    EXPECT_EQ(bold.glyphs.size(), 4u);
    EXPECT_TRUE(
        TextLayout::layout(*fonts, "x", 0, false, false, engine::TextAnchor::MiddleLeft, r).glyphs.empty());
}

} // namespace

namespace {
using platform::FontLibrary;
using platform::PlacedGlyph;
using platform::TextLayout;

// Shapes a single line without wrapping. Size 32 has to agree with the advance() and render()
// calls that are compared with these positions.
std::vector<PlacedGlyph> shaped(FontLibrary& fonts, const char* utf8) {
    std::vector<PlacedGlyph> out;
    TextLayout::shapeLine(fonts, TextLayout::decodeUtf8(utf8), 32, false, 0.0f, out);
    return out;
}
} // namespace

TEST(TextShapingTest, ArabicJoinsAndReadsRightToLeftThaiMarksSitOnTheirConsonant) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    // Meem alone is its isolated form; before reh it takes its initial form and, being the first
    // letter, is drawn rightmost.
    auto alone = shaped(fonts, "م");
    auto joined = shaped(fonts, "مر");
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(joined.size(), 2u);
    const PlacedGlyph& rightmost = joined[0].x > joined[1].x ? joined[0] : joined[1];
    EXPECT_NE(rightmost.glyph, alone[0].glyph) << "joined, not isolated";
    EXPECT_NE(fonts.facePath(rightmost.face).find("Arabic"), std::string::npos);

    // A Latin word leading an Arabic label: with the right-to-left mark it goes to the right end.
    auto latinX = [&](const char* text) {
        auto g = shaped(fonts, text);
        // Compares the rightmost glyph outside the Arabic face with the leftmost inside it. The
        // start values make a line without Arabic glyphs give false.
        float ok = 0, other = 1e9f;
        for (const PlacedGlyph& p : g)
            if (fonts.facePath(p.face).find("Arabic") == std::string::npos)
                ok = std::max(ok, p.x);
            else
                other = std::min(other, p.x);
        return ok > other;
    };
    EXPECT_FALSE(latinX("OK نعم")) << "left-to-right paragraph: OK first on the left";
    // U+200F draws nothing but is a strong right-to-left character, and coming first it sets the
    // paragraph's direction ahead of the Latin letters.
    EXPECT_TRUE(latinX("\u200FOK نعم")) << "right-to-left paragraph: OK on the right";

    // Thai: the vowel above and the tone mark take no room of their own.
    auto base = shaped(fonts, "ก");
    // Three code points: consonant, vowel sign, tone mark. The last check indexes the glyphs in
    // that order.
    auto marked = shaped(fonts, "กี่");
    ASSERT_EQ(base.size(), 1u);
    ASSERT_EQ(marked.size(), 3u);
    float baseW = fonts.advance(base[0].face, base[0].glyph, 32);
    for (const PlacedGlyph& p : marked) {
        EXPECT_NE(fonts.facePath(p.face).find("Thai"), std::string::npos);
        platform::GlyphBitmap bmp;
        ASSERT_TRUE(fonts.render(p.face, p.glyph, 32, bmp));
        // Ink runs from x + bearingX to x + bearingX + width. Both ends must fall within the
        // consonant's advance, give or take one unit, so a mark given its own space to the right
        // would fail.
        EXPECT_GE(p.x + float(bmp.bearingX), -1.0f);
        EXPECT_LE(p.x + float(bmp.bearingX + bmp.width), baseW + 1.0f)
            << "every mark drawn over the consonant";
    }
    EXPECT_GT(marked[2].y, marked[1].y - 0.01f) << "the tone mark not below the vowel";
}

TEST(TextShapingTest, ChineseAndJapaneseWrapBetweenCharactersButNotBeforeClosingPunctuation) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.ok());
    const engine::Rect r{0, 0, 300, 400};
    auto lay = TextLayout::layout(
        fonts, "広告の表示とゲームの改善のためにデータを使用します。プライバシーポリシーに同意しますか？", 28,
        false, true, engine::TextAnchor::UpperLeft, r);
    EXPECT_GE(lay.lines, 3);
    EXPECT_LE(lay.width, r.width + 1);
    // Each line start: never the full stop or the question mark.
    float lastY = 1e9f;
    for (size_t i = 0; i < lay.glyphs.size(); ++i) {
        // A drop in y of more than 1 marks a new line, which relies on glyphs being stored line by
        // line. The huge first lastY makes the very first glyph count as a line start too.
        if (lay.glyphs[i].y < lastY - 1) {
            // Glyph numbers mean something only within one face, so both marks are looked up in
            // the face of the glyph at hand.
            const uint32_t stop = fonts.glyphIndex(lay.glyphs[i].face, 0x3002);
            const uint32_t question = fonts.glyphIndex(lay.glyphs[i].face, 0xFF1F);
            EXPECT_NE(lay.glyphs[i].glyph, stop);
            EXPECT_NE(lay.glyphs[i].glyph, question);
        }
        lastY = lay.glyphs[i].y;
    }
    // Latin text still breaks at spaces only.
    auto latin = TextLayout::layout(fonts, "Fly through every ring", 28, false, true,
                                    engine::TextAnchor::UpperLeft, engine::Rect{0, 0, 150, 400});
    EXPECT_EQ(latin.lines, 2); // "Fly through" / "every ring": no word cut
}
