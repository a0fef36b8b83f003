#pragma once
// Gives content objects their look: a renderer drawing a MeshData with one of a few shared
// materials. Colours travel in the mesh's vertex colours, so one material serves a whole prop.
#include <functional>
#include <vector>

#include "content/props/MeshData.h"

namespace engine {
class GameObject;
}

namespace content {

enum class Surface {
    Lit,   // the ordinary flat-shaded look
    Unlit, // lamps, lit windows: drawn at full brightness, day or night
    Water, // translucent
    Glow,  // route markers: emissive, the next one brighter (see setGlow)
};

class PropRenderer {
  public:
    // Adds a renderer (and its mesh) to `obj`; an empty mesh adds nothing.
    static void attach(engine::GameObject& obj, const MeshData& mesh, Surface surface = Surface::Lit);
    // A renderer that draws the first mesh near the camera and the later, lighter ones
    // farther away (engine::LodGroup): each level up to its `until` metres. Empty levels are
    // left out; a level's mesh that is empty hides the object at that distance.
    struct Level {
        MeshData mesh;
        float until;
    };
    static void attachLevels(engine::GameObject& obj, const std::vector<Level>& levels,
                             Surface surface = Surface::Lit);
    // The same with each mesh made the first time it is drawn (engine::Mesh::deferred), so a
    // run that draws nothing never builds it. The caller knows the first level is not empty; a
    // later level without a maker hides the object at its distances, one whose mesh turns out
    // empty draws nothing there.
    using MeshMaker = std::function<MeshData()>;
    struct DeferredLevel {
        MeshMaker make;
        float until;
    };
    static void attachDeferred(engine::GameObject& obj, MeshMaker make, Surface surface = Surface::Lit);
    static void attachDeferredLevels(engine::GameObject& obj, std::vector<DeferredLevel> levels,
                                     Surface surface = Surface::Lit);
    // Switches an object's glow markers (its own renderer and its children's) between the
    // bright "next" look and the dim one.
    static void setGlow(engine::GameObject& obj, bool bright);
    static bool glowing(const engine::GameObject& obj);
    // Triangles drawn by the renderers of `obj` and its children (active or not), at their
    // nearest level.
    static int triangleCount(const engine::GameObject& obj);
};

} // namespace content
