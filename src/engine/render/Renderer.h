#pragma once
// Something the camera draws. Switching `enabled` off hides it (the crashed aircraft vanishes
// that way); its collider and children are not affected.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;

class Renderer : public Behaviour {
  public:
    ~Renderer() override;

    // The shared materials, one per submesh (the last one repeats for extra submeshes).
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its first material, made on first use: changes to it show on
    // this renderer only (scrolling water, a flashing marker).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }

    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool v) { castShadows_ = v; }

    // Axis-aligned bounds in world space (empty at the object's position when there is no mesh).
    virtual Bounds worldBounds() const = 0;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsInstance_ = false;
    bool castShadows_ = true;
};

} // namespace engine
