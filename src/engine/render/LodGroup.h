#pragma once
// Picks which of a few meshes the MeshRenderer on the same object draws, by the main camera's
// distance to the object: full detail near, fewer triangles far, nothing past the last level.
// Level i is drawn up to its `until` distance (metres from the camera to the nearest point of
// the object's box, at a 60 degree field of view: a narrower one counts as nearer). The render
// step chooses every group's level for the main camera just before it draws; a run without a
// picture spends nothing on them. Other cameras see the main camera's choice. The group owns
// its renderer's enabled flag: hide such an object through its own object, not its renderer.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Mesh;
class MeshRenderer;

class LodGroup : public Behaviour {
  public:
    struct Level {
        std::shared_ptr<Mesh> mesh; // none: nothing drawn at this distance
        float until = 0; // metres; the last level's distance ends the object (use a huge one to keep it)
    };

    // Levels nearest first, distances rising; the first needs a mesh (its box measures the
    // distance). It is drawn until the first selection.
    void setLevels(std::vector<Level> levels);
    const std::vector<Level>& levels() const { return levels_; }
    // The level drawn, -1 when the object is past the last one and hidden.
    int currentLevel() const { return current_; }

    // Chooses the level for a viewer at `eye`; `zoom` divides the distance (2 for a camera
    // that magnifies twice).
    void select(const Vector3& eye, float zoom = 1.0f);
    // Every enabled group's level for this camera (none: left as they are).
    static void selectAll(const Camera* camera);

    ~LodGroup() override;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void show(int level);
    MeshRenderer* renderer();

    std::vector<Level> levels_;
    int current_ = 0;
};

} // namespace engine
