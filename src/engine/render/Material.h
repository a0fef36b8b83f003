#pragma once
// How a surface looks: colour, textures in named slots, emission, flat or smooth shading,
// opaque or transparent. Materials are shared assets (std::shared_ptr): a change shows on every
// renderer that uses the material and lasts as long as the process.
//
// Slots the renderer reads: "_MainTex" (the main texture, tinted by "_Color"),
// "_DetailAlbedoMap" (a paint scheme laid over the main texture), "_DeltaAlbedoMap" (decals,
// blended by their alpha), "_EmissionColor". A sky material (skyKind() != None) reads
// "_SkyTop", "_SkyHorizon", "_SkyGround", "_CloudColor", "_SunColor" and the float "_CloudCover".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SkyKind.h"

namespace engine {

struct Texture;

class Material {
  public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string name = "Material", Color color = Color::white());
    static std::shared_ptr<Material> create(std::string name = "Material", Color color = Color::white());
    // A separate copy (a renderer's own instance); later changes to either stay apart.
    std::shared_ptr<Material> clone() const;
    // A sky material with the colours of its kind.
    static std::shared_ptr<Material> sky(SkyKind kind, std::string name = "");

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    Color color() const { return getColor("_Color"); }
    void setColor(Color c) { setColor("_Color", c); }
    Color getColor(std::string_view slot) const;
    void setColor(std::string_view slot, Color c);
    bool hasColor(std::string_view slot) const;

    float getFloat(std::string_view slot, float fallback = 0.0f) const;
    void setFloat(std::string_view slot, float v);

    const std::shared_ptr<Texture>& mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }
    // An unknown slot reads as null; setting a null texture clears the slot.
    const std::shared_ptr<Texture>& getTexture(std::string_view slot) const;
    void setTexture(std::string_view slot, std::shared_ptr<Texture> t);
    bool hasTexture(std::string_view slot) const { return getTexture(slot) != nullptr; }

    // Tiling and scrolling per slot (scale 1,1 and offset 0,0 unless set).
    Vector2 mainTextureOffset() const { return textureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 o) { setTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return textureScale("_MainTex"); }
    void setMainTextureScale(Vector2 s) { setTextureScale("_MainTex", s); }
    Vector2 textureOffset(std::string_view slot) const;
    void setTextureOffset(std::string_view slot, Vector2 o);
    Vector2 textureScale(std::string_view slot) const;
    void setTextureScale(std::string_view slot, Vector2 s);

    Color emission() const { return getColor("_EmissionColor"); }
    void setEmission(Color c) { setColor("_EmissionColor", c); }

    // Faceted low-poly shading (the default) or smooth normals.
    bool flatShading() const { return flatShading_; }
    void setFlatShading(bool v) {
        flatShading_ = v;
        ++version_;
    }
    // Unlit materials show their colour and textures without lights or fog shading.
    bool lit() const { return lit_; }
    void setLit(bool v) {
        lit_ = v;
        ++version_;
    }
    // Transparent materials are drawn after the opaque ones, back to front, blended by alpha.
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    bool doubleSided() const { return doubleSided_; }
    void setDoubleSided(bool v) {
        doubleSided_ = v;
        ++version_;
    }
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int q) {
        renderQueue_ = q;
        queueSet_ = true;
        ++version_;
    }

    SkyKind skyKind() const { return skyKind_; }
    void setSkyKind(SkyKind k) {
        skyKind_ = k;
        ++version_;
    }

    // Bumps on every change, so a backend can cache what it derives from the material.
    uint64_t version() const { return version_; }

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    TextureSlot* slot(std::string_view name, bool create);
    const TextureSlot* slot(std::string_view name) const;

    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    bool flatShading_ = true;
    bool lit_ = true;
    bool transparent_ = false;
    bool doubleSided_ = false;
    bool queueSet_ = false;
    int renderQueue_ = kOpaqueQueue;
    SkyKind skyKind_ = SkyKind::None;
    uint64_t version_ = 1;
};

} // namespace engine
