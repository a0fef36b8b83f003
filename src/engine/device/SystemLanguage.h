#pragma once
// The language the device is set to, as the game's labels choose their translation by it.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// "English", "Arabic", "ChineseSimplified", ... ("Unknown" for anything else).
std::string_view systemLanguageName(SystemLanguage language);

// From a locale name as the system gives it: "en_US.UTF-8", "pt-BR", "zh-Hant-TW", "ar".
// Chinese with a country or script reads as its simplified or traditional variant; "C",
// "POSIX" and unknown codes read as Unknown.
SystemLanguage systemLanguageFromLocale(std::string_view locale);

} // namespace engine
