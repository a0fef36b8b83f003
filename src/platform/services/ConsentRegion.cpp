/*
 * Finds a two-letter country code in a locale string and decides which consent applies there. An
 * unknown region is an empty string, which counts as needing consent.
 */
#include "platform/services/ConsentRegion.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {
// Entries are compared exactly, so they must be upper case, as parse() returns them; a lower-case
// "de" would not match.
constexpr std::array<std::string_view, 32> kAskForConsent = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
}

std::optional<std::string> ConsentRegion::parse(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    std::string out;
    for (char c : code) {
        // std::isalpha follows the C locale and may accept bytes above 0x7f, hence the second
        // test.
        if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 0x7f)
            return std::nullopt;
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

std::string ConsentRegion::fromLocale(std::string_view locale) {
    // language[_-]Script?[_-]COUNTRY[.codeset][@modifier]
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    size_t pos = 0;
    bool first = true;
    while (pos <= locale.size()) {
        size_t end = locale.find_first_of("_-", pos);
        std::string_view part =
            locale.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // The first part is the language: "de" alone must not become Germany. In "zh-Hant_TW",
        // "Hant" fails parse() on length and "TW" is returned.
        if (!first)
            if (auto r = parse(part)) return *r;
        first = false;
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return {};
}

bool ConsentRegion::requiresAdConsent(std::string_view region) {
    if (region.empty()) return true;
    return std::find(kAskForConsent.begin(), kAskForConsent.end(), region) != kAskForConsent.end();
}

std::string ConsentRegion::analyticsConsent(std::string_view region) {
    // Tested first because CN is not in the table and would otherwise give an empty string.
    if (region == "CN") return "pipl";
    return requiresAdConsent(region) ? "gdpr" : "";
}

} // namespace platform
