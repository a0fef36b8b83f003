/*
 * Turns language values into names and system locale names into language values. Names come from a
 * table indexed by the enum value, codes from a table that is searched through. A locale loses its
 * encoding suffix, is split into lowercase parts, and its first part picks the language. Chinese
 * alone gets a second look at the remaining parts to choose a script variant.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// Indexed by the enum value, so the order must match SystemLanguage: English is 10 and kNames[10]
// is "English". Unknown must stay last, because it sets the array's size and the fallback name is
// read from the back.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};

// Several codes may share a language, but a code should have one row: the search runs to the end,
// so a later duplicate would win.
struct Code {
    std::string_view iso;
    SystemLanguage language;
};

// ISO 639-1 codes, plus the old codes some systems still report (iw, in).
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// The unsigned char cast matters because tolower is undefined for negative values, which bytes
// above 127 can be in a signed char.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string_view systemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index here, so it fails the bounds check and reads as
    // "Unknown".
    auto i = static_cast<size_t>(language);
    return i < kNames.size() ? kNames[i] : kNames.back();
}

SystemLanguage systemLanguageFromLocale(std::string_view locale) {
    // Drop ".UTF-8" and "@euro" and split the rest on '_' or '-'.
    size_t end = locale.find_first_of(".@");
    if (end != std::string_view::npos) locale = locale.substr(0, end);
    // Room for language, script and country: "zh-Hant-TW" becomes "zh", "hant", "tw". Further
    // parts are ignored.
    std::string parts[3];
    int n = 0;
    size_t start = 0;
    // `start` may equal the size: an empty locale gives one empty part, and "en_" gives "en" and
    // an empty second part.
    while (n < 3 && start <= locale.size()) {
        size_t sep = locale.find_first_of("_-", start);
        std::string_view part =
            locale.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        parts[n++] = lower(part);
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    // The whole part has to match a code, so "posix" or a three-letter code such as "zho" stays
    // Unknown.
    const std::string& lang = parts[0];
    SystemLanguage found = SystemLanguage::Unknown;
    for (const Code& c : kCodes)
        if (lang == c.iso) found = c.language;
    if (found != SystemLanguage::Chinese) return found;
    // The first part that decides wins, so the script beats the country written after it:
    // "zh-Hans-HK" is simplified although "hk" alone means traditional.
    for (int i = 1; i < n; ++i) {
        const std::string& p = parts[i];
        if (p == "hans" || p == "cn" || p == "sg") return SystemLanguage::ChineseSimplified;
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

} // namespace engine
