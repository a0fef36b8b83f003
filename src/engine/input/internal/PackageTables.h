#pragma once
// Shared plumbing of OnScreenAxes and VirtualInput: reads never create state, writes do.
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine::detail {

inline const AxisTable* readTable(InputPackage p) {
    InputState* s = InputState::find();
    if (!s) return nullptr;
    s->syncBindings();
    return &s->table(p);
}

inline AxisTable* writeTable(InputPackage p) {
    return Runtime::exists() ? &InputState::get().table(p) : nullptr;
}

} // namespace engine::detail
