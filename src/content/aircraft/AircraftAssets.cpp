/*
 * Makes the materials, pictures, animation controllers and sounds that aircraft share, and keeps
 * them in function-local statics so that later callers get the same objects. Liveries, stickers,
 * controllers and engine sounds are filled in slot by slot on demand, while the surface materials
 * are made together. Most pictures are deferred textures: the object exists at once, but its
 * pixels are generated at the first read. A sticker's material and its picture are made
 * separately, and stickerTexture joins them. The gear controllers start from the same four states
 * in addGearStates and then add the parameter and transitions of their kind.
 */
#include "content/aircraft/AircraftAssets.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"

namespace content {

using engine::Color;
using engine::Material;
using engine::Texture;
using engine::TextureGenerator;
using engine::Vector3;

namespace {

// Edge length in pixels of the deferred livery pictures. Stickers use their own size of 64.
constexpr int kTextureSize = 32;

// Scales the colour channels and leaves alpha alone, so a darkened paint keeps its opacity: a red
// of 0.5 with f = 0.6 becomes 0.3.
Color darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// The two materials show one entry of their list at a time and begin with entry 0. A default-made
// Livery has null materials and empty lists.
struct Livery {
    std::shared_ptr<Material> paint, decal;
    std::vector<std::shared_ptr<Texture>> schemes, decals;
};

// A livery picture whose pixels are drawn the first time anything reads them (a run without a
// window never does): the same picture as `make` draws at once; gradients clamp, as their own.
template <class Make> std::shared_ptr<Texture> drawnWhenRead(std::string name, Make make, bool gradient = false) {
    // The closure outlives this call, so it holds its own copy of make. When it runs, it builds a
    // temporary texture under the same name and moves only the pixels out of it.
    auto t = Texture::deferred(std::move(name), kTextureSize, kTextureSize, Color::white(),
                               [make](Texture& tex) { tex.rgba = std::move(make(tex.name)->rgba); });
    // Only rgba is taken from the generated picture, so its wrap mode has to be repeated here.
    // Without clamping, the two ends of a gradient would blend into each other at the edge.
    if (gradient) t->wrap = engine::TextureWrap::Clamp;
    return t;
}

// Derives both picture lists from the aircraft's paint and trim colours. The number goes into the
// texture names and noise seeds, the object name into the material names.
Livery makeLivery(const AircraftTuning& t) {
    Livery l;
    const std::string n = std::to_string(t.number);
    const Color p = t.paint, k = t.trim, white = Color::white();
    const uint32_t number = static_cast<uint32_t>(t.number);
    // This helper and the three after it draw nothing. Each returns a generator that captures its
    // arguments by value, because it may run long after makeLivery has returned.
    auto gradient = [](Color from, Color to, bool vertical) {
        return [=](std::string name) {
            return TextureGenerator::gradient(kTextureSize, kTextureSize, from, to, vertical, std::move(name));
        };
    };
    auto stripes = [](int count, Color a, Color b, bool vertical) {
        return [=](std::string name) {
            return TextureGenerator::stripes(kTextureSize, count, a, b, vertical, std::move(name));
        };
    };
    auto checker = [](int cells, Color a, Color b) {
        return [=](std::string name) { return TextureGenerator::checker(kTextureSize, cells, a, b, std::move(name)); };
    };
    // The seed includes the aircraft number, so two aircraft do not share a noise pattern:
    // aircraft 3 uses seed 13 for its camouflage and 43 for its weathered decal.
    auto noise = [](float scale, Color low, Color high, uint32_t seed) {
        return [=](std::string name) {
            return TextureGenerator::noise(kTextureSize, scale, low, high, seed, std::move(name));
        };
    };
    // The position in this list is the scheme's index, and entry 0 is what the material shows at
    // first. Keep the number of entries equal to kPaintSchemeCount, and that of the decals below
    // equal to kDecalCount.
    l.schemes = {
        drawnWhenRead("Paint" + n + " plain", gradient(darker(p, 0.85f), p, true), true),
        drawnWhenRead("Paint" + n + " bands", stripes(4, p, k, false)),
        drawnWhenRead("Paint" + n + " pinstripe", stripes(8, p, white, true)),
        drawnWhenRead("Paint" + n + " checker", checker(4, p, k)),
        drawnWhenRead("Paint" + n + " camouflage", noise(4.0f, darker(p, 0.6f), p, 10u + number)),
        drawnWhenRead("Paint" + n + " sunset", gradient(k, p, true), true),
    };
    // The plain decal is a single colour, so it is created at once as a 4 by 4 texture instead of
    // being deferred.
    l.decals = {
        Texture::create("Decal" + n + " plain", 4, 4, k),
        drawnWhenRead("Decal" + n + " stripes", stripes(6, k, white, false)),
        drawnWhenRead("Decal" + n + " racing", checker(4, k, Color::black())),
        drawnWhenRead("Decal" + n + " fade", gradient(k, p, false), true),
        drawnWhenRead("Decal" + n + " weathered", noise(3.0f, darker(k, 0.5f), k, 40u + number)),
        drawnWhenRead("Decal" + n + " chevrons", stripes(3, k, p, true)),
    };
    l.paint = Material::create(std::string("Paint ") + t.objectName, white);
    l.paint->setMainTexture(l.schemes[0]);
    l.paint->setTexture("_DetailAlbedoMap", l.schemes[0]);
    l.decal = Material::create(std::string("Decal ") + t.objectName, white);
    l.decal->setMainTexture(l.decals[0]);
    l.decal->setTexture("_DeltaAlbedoMap", l.decals[0]);
    return l;
}

// Each aircraft's livery is made the first time that aircraft asks for it: a level shows one
// aircraft, the garage all of them.
const Livery& livery(int aircraft) {
    // Each livery sits on the heap and is never replaced once made, so references to its members
    // stay valid for later callers.
    static std::array<std::unique_ptr<Livery>, AircraftTable::kCount> all;
    // Numbers from 1 to kCount map to slots from 0, so 7 uses slot 6. Anything else, such as 0 or
    // -2, falls back to slot 0, which is aircraft 1.
    const int i = (aircraft >= 1 && aircraft <= AircraftTable::kCount) ? aircraft - 1 : 0;
    std::unique_ptr<Livery>& l = all[static_cast<size_t>(i)];
    if (!l) {
        const AircraftTuning* t = AircraftTable::find(i + 1);
        // If the table has no row for the number, an empty livery is stored, and callers then get
        // null materials and empty lists.
        l = std::make_unique<Livery>(t ? makeLivery(*t) : Livery{});
    }
    return *l;
}

// A sticker's picture is drawn the first time something shows it: an aircraft carries all
// sixteen on each holder, hidden, and shows at most one per holder.
struct Stickers {
    std::vector<std::shared_ptr<Material>> materials; // their textures set when first shown
    std::vector<std::shared_ptr<Texture>> textures;   // made on first use, by index
};

// All sticker materials are made together on the first call, transparent and double-sided but
// without a picture. This lets renderers take a material long before its sticker is shown.
Stickers& stickers() {
    static Stickers st = [] {
        Stickers s;
        for (int i = 0; i < AircraftAssets::kStickerCount; ++i) {
            auto mat = Material::create("Sticker " + std::to_string(i), Color::white());
            mat->setTransparent(true);
            mat->setDoubleSided(true);
            s.materials.push_back(mat);
        }
        // Creates the null slots in advance, so that stickerTexture can fill any one of them in
        // any order without moving the others.
        s.textures.resize(AircraftAssets::kStickerCount);
        return s;
    }();
    return st;
}

// Makes picture i if its slot is still null and attaches it to material i. There is no range check
// here: i must lie in 0 to kStickerCount - 1, which both callers ensure.
const std::shared_ptr<Texture>& stickerTexture(int i) {
    using engine::DecalShape;
    // Shapes and colours are paired by index, so a shape may return in another colour: sticker 0
    // is a yellow star and sticker 10 a pale one. Both tables need kStickerCount entries.
    static const DecalShape shapes[] = {
        DecalShape::Star,    DecalShape::Circle,  DecalShape::Lightning, DecalShape::Heart,
        DecalShape::Flame,   DecalShape::Chevron, DecalShape::Ring,      DecalShape::Triangle,
        DecalShape::Stripes, DecalShape::Checker, DecalShape::Star,      DecalShape::Lightning,
        DecalShape::Flame,   DecalShape::Heart,   DecalShape::Chevron,   DecalShape::Ring};
    static const Color colours[] = {
        Color::rgb8(250, 200, 40), Color::rgb8(220, 40, 40),   Color::rgb8(40, 120, 230),
        Color::rgb8(240, 90, 160), Color::rgb8(250, 120, 20),  Color::rgb8(30, 160, 70),
        Color::rgb8(20, 20, 20),   Color::rgb8(250, 250, 250), Color::rgb8(130, 60, 200),
        Color::rgb8(20, 20, 20),   Color::rgb8(230, 230, 240), Color::rgb8(250, 230, 40),
        Color::rgb8(40, 80, 220),  Color::rgb8(200, 20, 60),   Color::rgb8(250, 250, 250),
        Color::rgb8(250, 140, 0)};
    Stickers& st = stickers();
    // A reference to the slot itself, so the assignment below fills the shared list that
    // stickerTextures returns.
    std::shared_ptr<Texture>& tex = st.textures[static_cast<size_t>(i)];
    if (!tex) {
        // Its pixels are drawn when it is first drawn: a run without a window never draws them.
        constexpr int kSize = 64;
        const std::string name = "Sticker " + std::to_string(i);
        tex = Texture::deferred(
            name, kSize, kSize, Color::clear(), [shape = shapes[i], colour = colours[i], name](Texture& t) {
                t.rgba = std::move(TextureGenerator::decal(shape, kSize, colour, name)->rgba);
            });
        tex->wrap = engine::TextureWrap::Clamp; // as the decal's own
        // Done only when the texture is created. Later calls find the slot filled and leave the
        // material as it is.
        st.materials[static_cast<size_t>(i)]->setMainTexture(tex);
    }
    return tex;
}

std::shared_ptr<Material> makeSurface(AircraftAssets::Surface s) {
    using S = AircraftAssets::Surface;
    switch (s) {
    case S::Glass: {
        auto m = Material::create("Aircraft glass", Color::rgb8(60, 90, 120, 200));
        m->setTransparent(true);
        return m;
    }
    case S::Dark:
        return Material::create("Aircraft dark", Color::rgb8(40, 40, 44));
    case S::Metal:
        return Material::create("Aircraft metal", Color::rgb8(150, 152, 160));
    // Unlit and emissive, so the flame keeps its glow whatever the scene's lighting.
    case S::Exhaust: {
        auto m = Material::create("Jet exhaust", Color::rgb8(255, 170, 60, 170));
        m->setEmission(Color::rgb8(255, 120, 30));
        m->setTransparent(true);
        m->setLit(false);
        return m;
    }
    // The three lamps differ only in colour, which serves as both base and emission colour.
    case S::RedLight:
    case S::GreenLight:
    case S::WhiteLight: {
        const Color c = s == S::RedLight     ? Color::rgb8(255, 40, 40)
                        : s == S::GreenLight ? Color::rgb8(40, 255, 80)
                                             : Color::rgb8(255, 255, 240);
        auto m = Material::create("Aircraft light", c);
        m->setEmission(c);
        m->setLit(false);
        return m;
    }
    }
    // Reached only by a value outside the enumerators above, since each of those returns from its
    // own case.
    return Material::create();
}

// Builds a clip that turns each named child. With a length of zero it holds the pose with a single
// key. Otherwise it runs from no rotation to the pose, or back again when towardsPose is false:
// the nose leg goes from 0 to -95 degrees while retracting and from -95 to 0 while extending. A
// null event adds none.
std::shared_ptr<engine::AnimationClip> poseClip(const char* name, float length,
                                                std::initializer_list<std::pair<const char*, Vector3>> legs,
                                                bool towardsPose, const char* event) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->setName(name);
    for (const auto& [path, pose] : legs) {
        if (length <= 0.0f)
            clip->setEulerKeys(path, {{0.0f, pose}});
        else if (towardsPose)
            clip->setEulerKeys(path, {{0.0f, Vector3()}, {length, pose}});
        else
            clip->setEulerKeys(path, {{0.0f, pose}, {length, Vector3()}});
    }
    if (length > 0.0f) clip->setLength(length);
    if (event) clip->addEvent(0.01f, event);
    return clip;
}

// Down, up and the two movements between them, for legs folding to the given poses. The
// retract and extend events start the gear doors, so only a door-carrying gear fires them.
void addGearStates(engine::AnimatorController& c,
                   std::initializer_list<std::pair<const char*, Vector3>> upPoses, bool doorEvents = false) {
    const float t = AircraftAssets::kGearTravelSeconds;
    std::vector<std::pair<const char*, Vector3>> down;
    for (const auto& p : upPoses)
        down.emplace_back(p.first, Vector3());
    // Keyed by hand because poseClip takes an initializer_list, which cannot be filled from a
    // vector at run time. Each leg that the other clips turn gets a zero key here, so Down defines
    // its rotation too.
    auto downClip = std::make_shared<engine::AnimationClip>();
    downClip->setName("GearDownPose");
    for (const auto& p : down)
        downClip->setEulerKeys(p.first, {{0.0f, Vector3()}});
    c.addState("Down", downClip);
    c.addState("Up", poseClip("GearUpPose", 0.0f, upPoses, true, nullptr));
    const char* retractEvent = doorEvents ? AircraftAssets::kRetractEvent : nullptr;
    const char* extendEvent = doorEvents ? AircraftAssets::kExtendEvent : nullptr;
    c.addState("Retracting", poseClip("GearRetract", t, upPoses, true, retractEvent));
    c.addState("Extending", poseClip("GearExtend", t, upPoses, false, extendEvent));
    c.setDefaultState("Down");
    // The moving states have no other way out, here or in the functions that add to these states.
    // A request made during travel therefore cannot turn the legs round halfway.
    c.addTransition("Retracting", "Up").afterExitTime(1.0f);
    c.addTransition("Extending", "Down").afterExitTime(1.0f);
}

// Folded poses as Euler angles in degrees. The nose leg swings about x, and the main legs about z
// with opposite signs, so that they mirror each other.
const Vector3 kNoseUp{-95, 0, 0};
const Vector3 kLeftUp{0, 0, 90};
const Vector3 kRightUp{0, 0, -90};

} // namespace

const std::shared_ptr<Material>& AircraftAssets::paintMaterial(int aircraft) {
    return livery(aircraft).paint;
}
const std::vector<std::shared_ptr<Texture>>& AircraftAssets::paintSchemes(int aircraft) {
    return livery(aircraft).schemes;
}
const std::shared_ptr<Material>& AircraftAssets::decalMaterial(int aircraft) {
    return livery(aircraft).decal;
}
const std::vector<std::shared_ptr<Texture>>& AircraftAssets::decalTextures(int aircraft) {
    return livery(aircraft).decals;
}

// Fills every slot before handing out the list, so no entry is null. The pixels themselves still
// wait for their first read.
const std::vector<std::shared_ptr<Texture>>& AircraftAssets::stickerTextures() {
    for (int i = 0; i < kStickerCount; ++i)
        stickerTexture(i);
    return stickers().textures;
}
// Materials whose sticker has not been prepared yet are in this list without a picture.
const std::vector<std::shared_ptr<Material>>& AircraftAssets::stickerMaterials() {
    return stickers().materials;
}
// Ignores an index outside the list, which protects the unchecked table lookups in stickerTexture.
// Repeated calls for the same sticker change nothing.
void AircraftAssets::prepareSticker(int index) {
    if (index >= 0 && index < kStickerCount) stickerTexture(index);
}

// The enumerator's value is the array index, from Glass at 0 to WhiteLight at 6. A new Surface
// needs its own case in makeSurface and every 7 here raised.
const std::shared_ptr<Material>& AircraftAssets::surface(Surface s) {
    static const std::array<std::shared_ptr<Material>, 7> all = [] {
        std::array<std::shared_ptr<Material>, 7> a;
        for (int i = 0; i < 7; ++i)
            a[static_cast<size_t>(i)] = makeSurface(static_cast<Surface>(i));
        return a;
    }();
    return all[static_cast<size_t>(s)];
}

// Keeps up to four controllers, chosen by trigger or bool control and by whether the nose leg is
// included. Aircraft with the same combination share one, so a change to the returned object
// reaches all of them.
std::shared_ptr<engine::AnimatorController> AircraftAssets::gearController(GearKind kind, bool withNoseLeg) {
    static std::shared_ptr<engine::AnimatorController> cache[2][2];
    const bool triggers = kind == GearKind::TwoFan || kind == GearKind::Boieng;
    auto& slot = cache[triggers ? 1 : 0][withNoseLeg ? 1 : 0];
    if (slot) return slot;
    auto c = std::make_shared<engine::AnimatorController>(triggers ? "GearOpenClose" : "GearBool");
    if (withNoseLeg)
        addGearStates(*c, {{kNoseLeg, kNoseUp}, {kLeftLeg, kLeftUp}, {kRightLeg, kRightUp}});
    else
        addGearStates(*c, {{kLeftLeg, kLeftUp}, {kRightLeg, kRightUp}}, true); // the doors move the nose leg
    if (triggers) {
        c->addTrigger("open").addTrigger("close");
        c->addTransition("Down", "Retracting").when("close");
        c->addTransition("Up", "Extending").when("open");
        // A request for the state it is already in is used up, not kept for later.
        c->addTransition("Down", "Down").when("open");
        c->addTransition("Up", "Up").when("close");
    } else {
        c->addBool("Gear", true); // true: down
        // The parameter starts true and the default state is Down, so no transition is due until
        // someone clears it.
        c->addTransition("Down", "Retracting").whenNot("Gear");
        c->addTransition("Up", "Extending").when("Gear");
    }
    slot = c;
    return slot;
}

// The right-hand controller also folds the nose leg, so the object it animates needs both kLeg and
// kNoseLeg as children.
std::shared_ptr<engine::AnimatorController> AircraftAssets::be20LegController(bool leftSide) {
    static std::shared_ptr<engine::AnimatorController> left, right;
    auto& slot = leftSide ? left : right;
    if (slot) return slot;
    auto c = std::make_shared<engine::AnimatorController>(leftSide ? "be20 left leg" : "be20 right leg");
    if (leftSide)
        addGearStates(*c, {{kLeg, kLeftUp}});
    else
        addGearStates(*c, {{kLeg, kRightUp}, {kNoseLeg, kNoseUp}});
    // The opposite sense to the bool in gearController, where true means down. Code that drives
    // both kinds has to invert the value for one of them.
    c->addBool("Gear", false); // false: down
    c->addTransition("Down", "Retracting").when("Gear");
    c->addTransition("Up", "Extending").whenNot("Gear");
    slot = c;
    return slot;
}

std::shared_ptr<engine::AnimatorController> AircraftAssets::lightController(bool blinking) {
    static std::shared_ptr<engine::AnimatorController> steady, blink;
    auto& slot = blinking ? blink : steady;
    if (slot) return slot;
    auto c = std::make_shared<engine::AnimatorController>(blinking ? "Lights blinking" : "Lights steady");
    c->addBool("Lon", false);
    auto off = std::make_shared<engine::AnimationClip>();
    off->setName("LightsOff");
    off->setActiveKeys(kLightBulbs, {{0.0f, false}});
    auto on = std::make_shared<engine::AnimationClip>();
    on->setName("LightsOn");
    if (blinking) {
        // Lit from 0 to 0.9 s and dark until 1.2 s, three quarters of the cycle lit. The last key
        // lights the bulbs again, so the end matches the start.
        on->setActiveKeys(kLightBulbs, {{0.0f, true}, {0.9f, false}, {1.2f, true}});
        on->setLength(1.2f);
    } else {
        on->setActiveKeys(kLightBulbs, {{0.0f, true}});
    }
    c->addState("Off", off);
    c->addState("On", on, 1.0f, blinking);
    c->setDefaultState("Off");
    c->addTransition("Off", "On").when("Lon");
    c->addTransition("On", "Off").whenNot("Lon");
    slot = c;
    return slot;
}

// One clip for all jets and one for all propeller aircraft, with the jet's first value twice the
// other's (150 against 75).
std::shared_ptr<engine::AudioClip> AircraftAssets::engineClip(bool jet) {
    static std::shared_ptr<engine::AudioClip> prop, turbine;
    auto& slot = jet ? turbine : prop;
    if (!slot) slot = engine::AudioClip::engineHum(jet ? 150.0f : 75.0f, 1.0f);
    return slot;
}

// Takes its length from the constant that times the gear clips, so sound and movement stay matched
// if the travel time changes.
std::shared_ptr<engine::AudioClip> AircraftAssets::gearClip() {
    static std::shared_ptr<engine::AudioClip> clip =
        engine::AudioClip::gearWhirr(AircraftAssets::kGearTravelSeconds);
    return clip;
}

} // namespace content
