#pragma once
// The enabled, active renderers, cameras, lights, particle systems and detail groups, in the order they were
// enabled. Components add themselves on enable and leave on disable or destruction, so a
// backend walks short lists instead of the whole scene every frame.
#include <algorithm>
#include <vector>

namespace engine {

class Renderer;
class Camera;
class Light;
class ParticleSystem;
class LodGroup;

class RenderRegistry {
  public:
    static std::vector<Renderer*>& renderers() { return list<Renderer>(); }
    static std::vector<Camera*>& cameras() { return list<Camera>(); }
    static std::vector<Light*>& lights() { return list<Light>(); }
    static std::vector<ParticleSystem*>& particleSystems() { return list<ParticleSystem>(); }
    static std::vector<LodGroup*>& lodGroups() { return list<LodGroup>(); }

    template <class T> static void add(T* t) {
        auto& l = list<T>();
        if (std::find(l.begin(), l.end(), t) == l.end()) l.push_back(t);
    }
    template <class T> static void remove(T* t) {
        auto& l = list<T>();
        l.erase(std::remove(l.begin(), l.end(), t), l.end());
    }

  private:
    template <class T> static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace engine
