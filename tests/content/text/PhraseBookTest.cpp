/*
 * Checks the phrase book in two ways: by direct lookup, and by translating a small scene built for
 * the purpose. The lookup test takes sample English phrases and uses a small UTF-8 decoder to see
 * that a translation holds characters of the expected script. The scene test sets the device
 * language first, because the translation runs inside the scene's build function, then reads the
 * labels back through the object tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/text/PhraseBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/services/RightToLeftText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
// True when the text holds a code point of the block [lo, hi].
bool hasScript(const std::string& utf8, char32_t lo, char32_t hi) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. E4 B8 80 gives 4, then 0x138, then 0x4E00.
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (cp >= lo && cp <= hi) return true;
        i += n;
    }
    return false;
}
} // namespace

TEST(PhraseBookTest, EveryPhraseHasTwelveTranslationsInItsOwnScript) {
    for (const char* english :
         {"LOADING...", "CONTINUE", "MISSION COMPLETE", "YOUR PRIVACY", "ALLOW", "Land here"}) {
        const LabelTexts* t = content::PhraseBook::find(english);
        ASSERT_NE(t, nullptr) << english;
        // Fatal on a missing or empty translation, since the script checks below dereference these
        // fields.
        for (const auto* f : {&t->ChineseText, &t->spanishText, &t->GermanText, &t->frenchText,
                              &t->PortugueseText, &t->TurkishText, &t->JapaneseText, &t->ArabicText,
                              &t->KoreanText, &t->IndonesianText, &t->ThaiText, &t->ItalianText})
            ASSERT_TRUE(*f && !(*f)->empty()) << english;
        EXPECT_TRUE(hasScript(*t->ChineseText, 0x4E00, 0x9FFF)) << english;
        // The range runs from kana through the kanji, so a phrase written in either passes.
        EXPECT_TRUE(hasScript(*t->JapaneseText, 0x3040, 0x9FFF)) << english;
        EXPECT_TRUE(hasScript(*t->ArabicText, 0x0600, 0x06FF)) << english;
        EXPECT_TRUE(hasScript(*t->KoreanText, 0xAC00, 0xD7AF)) << english;
        EXPECT_TRUE(hasScript(*t->ThaiText, 0x0E00, 0x0E7F)) << english;
    }
    EXPECT_EQ(content::PhraseBook::find("no such phrase"), nullptr);
    EXPECT_GT(content::PhraseBook::size(), 60);
}

TEST(PhraseBookTest, TranslateSceneLabelsEveryKnownTextHiddenOnesTooAndLeavesTheRest) {
    Runtime rt;
    FakeDevice::install().setSystemLanguage(SystemLanguage::Arabic);
    rt.scenes().registerScene(5, "labels", [](Scene&) {
        Canvas& c = UiBuilder::canvas("C");
        UiBuilder::text(c.gameObject(), "Known", UiPlacement::fill(), "MENU");
        UiBuilder::text(c.gameObject(), "Number", UiPlacement::fill(), "00:00");
        GameObject& hidden = UiBuilder::element(c.gameObject(), "Hidden", UiPlacement::fill()).gameObject();
        UiBuilder::text(hidden, "Later", UiPlacement::fill(), "RETRY");
        hidden.setActive(false);
        // Two are counted: "MENU" and the "RETRY" under the object just deactivated; "00:00" is no
        // phrase and stays as it is.
        EXPECT_EQ(content::PhraseBook::translateScene(), 2);
    });
    rt.scenes().loadScene("labels");
    rt.advanceFrames(1);
    // The label holds the shaped form of the Arabic, so the expected string goes through the same
    // shaping.
    EXPECT_EQ(GameObject::find("C/Known")->getComponent<Text>()->text(), RightToLeftText::shape("القائمة"));
    EXPECT_EQ(GameObject::find("C/Number")->getComponent<Text>()->text(), "00:00");
    for (GameObject* g : allGameObjects())
        if (g->name() == "Hidden") g->setActive(true);
    rt.advanceFrames(1);
    EXPECT_EQ(GameObject::find("C/Hidden/Later")->getComponent<Text>()->text(),
              RightToLeftText::shape("أعد المحاولة"));
}
