/*
 * Stores a surface's colours, numbers and textures in maps keyed by slot name. Reading an unset
 * slot returns a default and adds nothing, while writing one creates it. The setters here also
 * raise version_, even when the value is the same, so whoever caches by version sees each write.
 * The sky presets are built through the same setters as any other material.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string name, Color color) : name_(std::move(name)) {
    colors_["_Color"] = color;
    // Unset colours read as white, so without this entry a new material's emission() would be
    // white instead of black.
    colors_["_EmissionColor"] = Color::black();
}

std::shared_ptr<Material> Material::create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

// The maps are copied by value, so colours, offsets and scales part ways, but the texture pointers
// still lead to the same Texture objects. A queue set by hand stays set in the copy. Cloning a
// clone adds the suffix again.
std::shared_ptr<Material> Material::clone() const {
    auto m = std::make_shared<Material>(*this);
    m->name_ = name_ + " (Instance)";
    m->version_ = 1;
    return m;
}

std::shared_ptr<Material> Material::sky(SkyKind kind, std::string name) {
    struct Look {
        const char* name;
        Color top, horizon, ground, cloud, sun;
        float cover;
    };
    Look look{};
    switch (kind) {
    // None shares the day colours, so a caller without a particular sky still gets a complete one.
    case SkyKind::None:
    case SkyKind::Day:
        look = {"Sky Day",
                Color::rgb8(62, 132, 220),
                Color::rgb8(178, 214, 240),
                Color::rgb8(120, 140, 150),
                Color::rgb8(255, 255, 255),
                Color::rgb8(255, 246, 220),
                0.25f};
        break;
    case SkyKind::Cloudy:
        look = {"Sky Cloudy",
                Color::rgb8(112, 138, 170),
                Color::rgb8(196, 206, 214),
                Color::rgb8(120, 126, 130),
                Color::rgb8(236, 238, 242),
                Color::rgb8(240, 240, 235),
                0.7f};
        break;
    case SkyKind::Dusk:
        look = {"Sky Dusk",
                Color::rgb8(52, 60, 120),
                Color::rgb8(246, 150, 90),
                Color::rgb8(90, 70, 80),
                Color::rgb8(250, 180, 150),
                Color::rgb8(255, 170, 90),
                0.35f};
        break;
    case SkyKind::Storm:
        look = {"Sky Storm",
                Color::rgb8(34, 38, 48),
                Color::rgb8(84, 90, 100),
                Color::rgb8(40, 42, 46),
                Color::rgb8(70, 74, 84),
                Color::rgb8(150, 150, 160),
                0.9f};
        break;
    case SkyKind::Night:
        look = {"Sky Night",
                Color::rgb8(6, 10, 30),
                Color::rgb8(30, 40, 74),
                Color::rgb8(10, 12, 20),
                Color::rgb8(40, 46, 70),
                Color::rgb8(200, 210, 255),
                0.2f};
        break;
    }
    // The horizon colour also becomes "_Color", so color() gives a fitting single tint for the
    // sky. A name passed in wins over the preset's.
    auto m = create(name.empty() ? std::string(look.name) : std::move(name), look.horizon);
    // None would mark the result as no sky material at all, so it is stored as Day.
    m->setSkyKind(kind == SkyKind::None ? SkyKind::Day : kind);
    m->setLit(false);
    m->setFlatShading(false);
    m->setColor("_SkyTop", look.top);
    m->setColor("_SkyHorizon", look.horizon);
    m->setColor("_SkyGround", look.ground);
    m->setColor("_CloudColor", look.cloud);
    m->setColor("_SunColor", look.sun);
    m->setFloat("_CloudCover", look.cover);
    return m;
}

Color Material::getColor(std::string_view slotName) const {
    auto it = colors_.find(slotName);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view slotName, Color c) {
    // The maps compare with std::less<>, so the lookup takes the string_view as it is; a
    // std::string is built only when a slot is new.
    auto it = colors_.find(slotName);
    if (it == colors_.end())
        colors_.emplace(std::string(slotName), c);
    else
        it->second = c;
    ++version_;
}

bool Material::hasColor(std::string_view slotName) const {
    return colors_.find(slotName) != colors_.end();
}

float Material::getFloat(std::string_view slotName, float fallback) const {
    auto it = floats_.find(slotName);
    return it == floats_.end() ? fallback : it->second;
}

void Material::setFloat(std::string_view slotName, float v) {
    auto it = floats_.find(slotName);
    if (it == floats_.end())
        floats_.emplace(std::string(slotName), v);
    else
        it->second = v;
    ++version_;
}

// With `create` set the result is never null, which the setters below rely on when they write
// through it at once. Entries of a std::map stay in place, so later insertions do not invalidate
// the pointer.
Material::TextureSlot* Material::slot(std::string_view name, bool create) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return &it->second;
    if (!create) return nullptr;
    return &textures_.emplace(std::string(name), TextureSlot{}).first->second;
}

const Material::TextureSlot* Material::slot(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

const std::shared_ptr<Texture>& Material::getTexture(std::string_view slotName) const {
    // The return type is a reference, so a missing slot needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Texture> none;
    const TextureSlot* s = slot(slotName);
    return s ? s->texture : none;
}

void Material::setTexture(std::string_view slotName, std::shared_ptr<Texture> t) {
    // A null texture empties only the pointer: the slot remains with its offset and scale, which
    // apply again to the next texture set there.
    slot(slotName, true)->texture = std::move(t);
    ++version_;
}

Vector2 Material::textureOffset(std::string_view slotName) const {
    const TextureSlot* s = slot(slotName);
    return s ? s->offset : Vector2{0, 0};
}

void Material::setTextureOffset(std::string_view slotName, Vector2 o) {
    // This may create a slot that has no texture yet; hasTexture() still says false for it.
    slot(slotName, true)->offset = o;
    ++version_;
}

Vector2 Material::textureScale(std::string_view slotName) const {
    const TextureSlot* s = slot(slotName);
    return s ? s->scale : Vector2{1, 1};
}

void Material::setTextureScale(std::string_view slotName, Vector2 sc) {
    slot(slotName, true)->scale = sc;
    ++version_;
}

void Material::setTransparent(bool v) {
    transparent_ = v;
    // A queue chosen through setRenderQueue() is kept: after setRenderQueue(2500), switching
    // transparency leaves 2500, while an untouched material moves between 2000 and 3000.
    if (!queueSet_) renderQueue_ = v ? kTransparentQueue : kOpaqueQueue;
    ++version_;
}

} // namespace engine
