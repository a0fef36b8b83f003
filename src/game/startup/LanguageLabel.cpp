/*
 * Turns a set of optional translations into the one string a text label shows. The texts arrive
 * through attach or setTexts and are stored in the component; onStart then asks textFor for the
 * device's language and writes the result to the Text on the same object. That write happens only
 * in onStart, so texts set later have no visible effect by themselves.
 */
#include "game/startup/LanguageLabel.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/services/RightToLeftText.h"
#include "engine/ui/Text.h"

using engine::SystemLanguage;

// The texts are filled in after the component is added, so onStart must not run before setTexts
// has returned.
LanguageLabel& LanguageLabel::attach(engine::Text& label, const LabelTexts& texts) {
    LanguageLabel& l = label.gameObject().addComponent<LanguageLabel>();
    l.setTexts(texts);
    return l;
}

// Overwrites all thirteen fields, so a text absent in t also clears one that was set earlier.
void LanguageLabel::setTexts(const LabelTexts& t) {
    EnglishText = t.EnglishText;
    ChineseText = t.ChineseText;
    spanishText = t.spanishText;
    GermanText = t.GermanText;
    frenchText = t.frenchText;
    PortugueseText = t.PortugueseText;
    TurkishText = t.TurkishText;
    JapaneseText = t.JapaneseText;
    ArabicText = t.ArabicText;
    KoreanText = t.KoreanText;
    IndonesianText = t.IndonesianText;
    ThaiText = t.ThaiText;
    ItalianText = t.ItalianText;
}

std::optional<std::string> LanguageLabel::textFor(SystemLanguage language) const {
    // An absent translation falls back to English; an empty one is shown as it is.
    auto orEnglish = [&](const std::optional<std::string>& t) { return t ? t : EnglishText; };
    // With KoreanText absent and EnglishText "Play", Korean gives "Play"; if EnglishText is absent
    // too, the result is nullopt.
    switch (language) {
    case SystemLanguage::English:
        return EnglishText;
    case SystemLanguage::Chinese:
        return orEnglish(ChineseText);
    case SystemLanguage::German:
        return orEnglish(GermanText);
    case SystemLanguage::French:
        return orEnglish(frenchText);
    case SystemLanguage::Spanish:
        return orEnglish(spanishText);
    case SystemLanguage::Portuguese:
        return orEnglish(PortugueseText);
    case SystemLanguage::Turkish:
        return orEnglish(TurkishText);
    case SystemLanguage::Arabic:
        // Only a real Arabic text is marked right to left; the English stand-in reads left to right.
        if (ArabicText) return engine::RightToLeftText::shape(*ArabicText);
        return EnglishText;
    case SystemLanguage::Japanese:
        return orEnglish(JapaneseText);
    case SystemLanguage::Korean:
        return orEnglish(KoreanText);
    case SystemLanguage::Indonesian:
        return orEnglish(IndonesianText);
    case SystemLanguage::Italian:
        return orEnglish(ItalianText);
    case SystemLanguage::Thai:
        return orEnglish(ThaiText);
    default:
        return std::nullopt; // the simplified and traditional Chinese variants land here too
    }
}

void LanguageLabel::onStart() {
    engine::Text* label = gameObject().getComponent<engine::Text>();
    if (!label) return;
    // Only nullopt skips the write; an empty string counts as a value and blanks the label.
    if (auto t = textFor(engine::Device::current().systemLanguage())) label->setText(*t);
}
