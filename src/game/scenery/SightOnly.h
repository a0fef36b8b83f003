#pragma once
// Motion only the eye sees: where nobody watches (a headless run of the game) it is left out.
// Nothing that touches the game's outcome may ask this: only movers whose objects carry no
// collider and that no rule reads.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace scenery {

inline bool nobodyWatches() {
    return !engine::Runtime::current().watched();
}

// Whether a mover's object, or anything under it, can touch or be hit (then it always moves).
inline bool carriesColliders(engine::GameObject& g) {
    return !g.getComponentsInChildren<engine::Collider>(true).empty();
}

} // namespace scenery
