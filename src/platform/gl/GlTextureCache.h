#pragma once
// GPU copies of textures (RGBA8, mipmapped), uploaded on first use and again when the
// texture's version moves; plus a 1x1 white texture for empty slots.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
struct Texture;
}

namespace platform {

class GlTextureCache {
  public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL name for the texture; white() for null or invalid ones.
    unsigned int get(const std::shared_ptr<engine::Texture>& texture);
    unsigned int white();
    // The lowest alpha in the texture (1 for null or invalid ones, which draw as white), so an
    // opaque surface only pays for cutting holes when its picture has any.
    float minAlpha(const std::shared_ptr<engine::Texture>& texture);
    void collect();

  private:
    struct Entry {
        std::weak_ptr<engine::Texture> texture;
        unsigned int id = 0;
        uint64_t version = 0;
        float minAlpha = 1;
    };
    std::unordered_map<const engine::Texture*, Entry> entries_;
    unsigned int white_ = 0;
};

} // namespace platform
