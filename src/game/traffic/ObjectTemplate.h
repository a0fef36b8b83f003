#pragma once
// A designer template: makes a fresh copy of a scene object under `parent` (null: at the root
// of the active scene). An empty template places nothing.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

using ObjectTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

// A copy of `t` at a world pose, or null when the template is missing or made nothing.
inline engine::GameObject* placeCopy(const ObjectTemplate& t, const engine::Vector3& at,
                                     const engine::Quaternion& rotation = engine::Quaternion::identity()) {
    if (!t) return nullptr;
    engine::GameObject* g = t(nullptr);
    if (g) g->transform().setPositionAndRotation(at, rotation);
    return g;
}
