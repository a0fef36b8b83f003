/*
 * Checks which text a LanguageLabel puts on a scene label for the device's system language. One
 * test walks a table of languages and translation sets, with a fresh runtime, fake device, canvas
 * and label for each row. The other changes the language after the label has made its choice, then
 * attaches a label with few translations. The order matters in both: the language is set before
 * the label is attached, and a frame must pass before the text is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/services/RightToLeftText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/startup/LanguageLabel.h"

using namespace engine;

namespace {
// The Portuguese word ends in a space and the Spanish one does not. That is the only difference
// between them, so a mix-up of the two fields, or any trimming, shows up in the comparison.
const LabelTexts kAll{.EnglishText = "Continue",
                      .ChineseText = "继续",
                      .spanishText = "Continuar",
                      .GermanText = "Weiter",
                      .frenchText = "Continuer",
                      .PortugueseText = "Continuar ",
                      .TurkishText = "Devam",
                      .JapaneseText = "続ける",
                      .ArabicText = "متابعة",
                      .KoreanText = "계속",
                      .IndonesianText = "Lanjutkan",
                      .ThaiText = "ดำเนินการต่อ",
                      .ItalianText = "Continua"};
} // namespace

TEST(LanguageLabelTest, EachLanguagePicksItsTextAndOthersKeepTheScenesText) {
    struct Case {
        SystemLanguage language;
        LabelTexts texts;
        std::string expected;
    };
    // Each copy differs from kAll in one field. A reset field is absent and falls back to English,
    // while an empty string counts as present and is shown as it is.
    LabelTexts noArabic = kAll;
    noArabic.ArabicText.reset();
    LabelTexts emptyGerman = kAll;
    emptyGerman.GermanText = "";
    LabelTexts noThai = kAll;
    noThai.ThaiText.reset();
    // The expected Arabic comes from the same shaping function, so the Arabic row proves that
    // shaping is applied, not that its output is right.
    const std::string shaped = RightToLeftText::shape("متابعة");
    const std::vector<Case> cases = {
        {SystemLanguage::English, kAll, "Continue"},
        {SystemLanguage::Chinese, kAll, "继续"},
        {SystemLanguage::Spanish, kAll, "Continuar"},
        {SystemLanguage::German, kAll, "Weiter"},
        {SystemLanguage::French, kAll, "Continuer"},
        {SystemLanguage::Portuguese, kAll, "Continuar "},
        {SystemLanguage::Turkish, kAll, "Devam"},
        {SystemLanguage::Japanese, kAll, "続ける"},
        {SystemLanguage::Arabic, kAll, shaped},
        {SystemLanguage::Korean, kAll, "계속"},
        {SystemLanguage::Indonesian, kAll, "Lanjutkan"},
        {SystemLanguage::Thai, kAll, "ดำเนินการต่อ"},
        {SystemLanguage::Italian, kAll, "Continua"},
        {SystemLanguage::Arabic, noArabic, "Continue"}, // English stand-in, not marked right to left
        {SystemLanguage::German, emptyGerman, ""},      // an empty translation is used as it is
        {SystemLanguage::Thai, noThai, "Continue"},
        {SystemLanguage::Russian, kAll, "scene text"},
        {SystemLanguage::ChineseSimplified, kAll, "scene text"},
        {SystemLanguage::ChineseTraditional, kAll, "scene text"},
        {SystemLanguage::Unknown, kAll, "scene text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(systemLanguageName(c.language)) + " -> " + c.expected);
        Runtime rt;
        FakeDevice::install().setSystemLanguage(c.language);
        Canvas& canvas = UiBuilder::canvas("C");
        Text& t = UiBuilder::text(canvas.gameObject(), "Label", UiPlacement::fill(), "scene text");
        LanguageLabel::attach(t, c.texts);
        rt.advanceFrames(1);
        EXPECT_EQ(t.text(), c.expected);
        // The optional tests true when a text is present. Arabic with its text must come out
        // shaped; Arabic without it shows "Continue", which must not be.
        EXPECT_EQ(RightToLeftText::isShaped(t.text()),
                  c.language == SystemLanguage::Arabic && c.texts.ArabicText);
    }
}

TEST(LanguageLabelTest, TheChoiceIsMadeOnceAtStart) {
    Runtime rt;
    FakeDevice& d = FakeDevice::install();
    d.setSystemLanguage(SystemLanguage::French);
    Canvas& canvas = UiBuilder::canvas("C");
    Text& t = UiBuilder::text(canvas.gameObject(), "Label", UiPlacement::fill(), "x");
    LanguageLabel::attach(t, kAll);
    rt.advanceFrames(1);
    d.setSystemLanguage(SystemLanguage::Italian);
    rt.advanceFrames(2);
    EXPECT_EQ(t.text(), "Continuer");
    // Builders may leave translations out; those read as absent.
    Text& partial = UiBuilder::text(canvas.gameObject(), "Partial", UiPlacement::fill(), "x");
    // The device is set to Italian by now and neither given text is Italian, so the label must
    // fall back to "Yes" and not to "Ja".
    LanguageLabel::attach(partial, {.EnglishText = "Yes", .GermanText = "Ja"});
    rt.advanceFrames(1);
    EXPECT_EQ(partial.text(), "Yes");
    EXPECT_EQ(RightToLeftText::shape(""), ""); // nothing to order in an empty Arabic text
    // Shaping text that is already shaped must change nothing, so a second pass cannot reverse it
    // again.
    EXPECT_EQ(RightToLeftText::shape(RightToLeftText::shape("نعم")), RightToLeftText::shape("نعم"));
}
