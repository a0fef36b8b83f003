/*
 * Lists a renderer in RenderRegistry while it is enabled, and manages whether its first material
 * is shared or its own copy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Renderer::~Renderer() {
    // Leaves no dangling pointer listed; removing an absent entry does nothing.
    RenderRegistry::remove<Renderer>(this);
}

void Renderer::onEnable() {
    RenderRegistry::add<Renderer>(this);
}
void Renderer::onDisable() {
    RenderRegistry::remove<Renderer>(this);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
    ownsInstance_ = false;
}

// Clones once: later calls return the same copy until setSharedMaterial() clears the flag.
std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty())
        materials_.push_back(Material::create());
    else if (!ownsInstance_ && materials_[0])
        materials_[0] = materials_[0]->clone();
    else if (!materials_[0])
        materials_[0] = Material::create();
    ownsInstance_ = true;
    return materials_[0];
}

} // namespace engine
