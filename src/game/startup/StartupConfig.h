#pragma once
// Values fixed in the build rather than in a scene: where the privacy policy and the store page
// are, the store's package identifier and the title and texts of the re-engagement messages.
#include <array>
#include <string_view>

namespace startup {

inline constexpr std::string_view kPrivacyPolicyUrl = "https://skyhop.example.org/privacy";
inline constexpr std::string_view kStorePackageIdentifier = "org.example.skyhop.store";
inline constexpr std::string_view kStorePageUrl = "https://store.example.org/apps/skyhop";
inline constexpr std::string_view kGameTitle = "Skyhop";

struct Reengagement {
    int delayHours;
    std::string_view message;
};

inline constexpr std::array<Reengagement, 6> kReengagementMessages{{
    {1, "Select your favourite air hostess before flying plane"},
    {2, "you have got new message air hostess mirel"},
    {23, "Hey! pilot your energy is full,Fly your plane"},
    {47, "You have got new message from tower control"},
    {71, "May Day! May Day! May Day! Help us land this plane"},
    {97, "You close to achieve the license of boieng jet"},
}};

} // namespace startup
