#pragma once
// Which privacy rules apply where the player is, from a region code (ISO 3166 alpha-2, "DE").
// The region is read from the locale ("de_DE.UTF-8" -> "DE"); an override comes from the
// command line or SKYHOP_CONSENT_REGION.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class ConsentRegion {
  public:
    // "DE" from "de_DE.UTF-8", "pt-BR", "sr_RS@latin"; "" when the locale names no country.
    static std::string fromLocale(std::string_view locale);
    // Two ASCII letters, any case, upper-cased; nullopt for anything else.
    static std::optional<std::string> parse(std::string_view code);
    // The European Economic Area, the United Kingdom and Switzerland ask for consent to
    // personalised ads; so does a region nobody could tell (the safe answer).
    static bool requiresAdConsent(std::string_view region);
    // The consent identifiers the analytics service reports: "gdpr" where ad consent is asked
    // for, "pipl" in China, none elsewhere.
    static std::string analyticsConsent(std::string_view region);
};

} // namespace platform
