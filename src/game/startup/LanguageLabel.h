#pragma once
// Sets the text label on its own object to the translation for the device's language, once,
// when the object starts; Arabic is marked for right-to-left display. A language outside the
// twelve keeps the label's text as the scene has it.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/device/SystemLanguage.h"

namespace engine {
class Text;
}

// The thirteen texts in the component's field order, so builders can write
// `LanguageLabel::attach(text, {.EnglishText = "Play", .ChineseText = "开始", ...})`.
// A field left empty-handed (nullopt) is absent; "" is a text like any other.
struct LabelTexts {
    std::optional<std::string> EnglishText{}, ChineseText{}, spanishText{}, GermanText{}, frenchText{},
        PortugueseText{}, TurkishText{}, JapaneseText{}, ArabicText{}, KoreanText{}, IndonesianText{},
        ThaiText{}, ItalianText{};
};

class LanguageLabel : public engine::Behaviour {
  public:
    std::optional<std::string> EnglishText;
    std::optional<std::string> ChineseText;
    std::optional<std::string> spanishText;
    std::optional<std::string> GermanText;
    std::optional<std::string> frenchText;
    std::optional<std::string> PortugueseText;
    std::optional<std::string> TurkishText;
    std::optional<std::string> JapaneseText;
    std::optional<std::string> ArabicText;
    std::optional<std::string> KoreanText;
    std::optional<std::string> IndonesianText;
    std::optional<std::string> ThaiText;
    std::optional<std::string> ItalianText;

    // Adds a LanguageLabel with these texts to the label's own object.
    static LanguageLabel& attach(engine::Text& label, const LabelTexts& texts);
    void setTexts(const LabelTexts& texts);

    // The text this label shows for `language`, or nullopt when the label keeps its own.
    std::optional<std::string> textFor(engine::SystemLanguage language) const;

  protected:
    void onStart() override;
};
