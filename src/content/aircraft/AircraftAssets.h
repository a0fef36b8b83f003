#pragma once
// The shared assets of the nine aircraft, made once per process: per aircraft its paint
// material with its list of paint schemes and its decal material with its list of decal
// textures (the garage's paint and decal choices change these materials, so every copy of the
// aircraft in any scene shows them), the sixteen stickers every aircraft offers, the common
// surface materials, the gear and light animation controllers and the engine sounds.
#include <memory>
#include <vector>

#include "content/aircraft/AircraftTuning.h"

namespace engine {
class AnimatorController;
class Material;
class AudioClip;
struct Texture;
} // namespace engine

namespace content {

class AircraftAssets {
  public:
    static constexpr int kStickerCount = 16;
    static constexpr int kPaintSchemeCount = 6;
    static constexpr int kDecalCount = 6;

    // Per aircraft number 1..9 (an unknown number gets aircraft 1's).
    static const std::shared_ptr<engine::Material>& paintMaterial(int aircraft);
    static const std::vector<std::shared_ptr<engine::Texture>>& paintSchemes(int aircraft);
    static const std::shared_ptr<engine::Material>& decalMaterial(int aircraft);
    static const std::vector<std::shared_ptr<engine::Texture>>& decalTextures(int aircraft);

    // The sticker list, in the order of the menu's sticker buttons.
    static const std::vector<std::shared_ptr<engine::Texture>>& stickerTextures();
    // The materials get their pictures when first shown (prepareSticker, which the sticker
    // objects call as they appear), the texture list makes them all.
    static const std::vector<std::shared_ptr<engine::Material>>& stickerMaterials();
    static void prepareSticker(int index);

    enum class Surface { Glass, Dark, Metal, Exhaust, RedLight, GreenLight, WhiteLight };
    static const std::shared_ptr<engine::Material>& surface(Surface s);

    // Gear animation of a kind: "Gear" (Foker, be20 legs), "open"/"close" (TwoFan, Boieng).
    // The clips move the children named kNoseLeg, kLeftLeg and kRightLeg of the animated object.
    // Without `withNoseLeg` the nose leg is left to the gear-door animator.
    static std::shared_ptr<engine::AnimatorController> gearController(GearKind kind, bool withNoseLeg = true);
    // One be20 leg ("Gear" false = down) moving the child kLeg.
    static std::shared_ptr<engine::AnimatorController> be20LegController(bool leftSide);
    // Lights: bool "Lon" switches the child kLightBulbs on (navigation lights blink).
    static std::shared_ptr<engine::AnimatorController> lightController(bool blinking);

    static std::shared_ptr<engine::AudioClip> engineClip(bool jet);
    static std::shared_ptr<engine::AudioClip> gearClip();

    // Names the animation clips rely on.
    static constexpr const char* kNoseLeg = "NoseGear";
    static constexpr const char* kLeftLeg = "LeftGear";
    static constexpr const char* kRightLeg = "RightGear";
    static constexpr const char* kLeg = "Leg";
    static constexpr const char* kLightBulbs = "Bulbs";
    // Animation events the gear clips fire when a retraction or an extension begins (only the
    // gear without a nose leg, whose doors listen for them).
    static constexpr const char* kRetractEvent = "GearUp";
    static constexpr const char* kExtendEvent = "GearDown";
    static constexpr float kGearTravelSeconds = 1.6f;
};

} // namespace content
