#pragma once
// Shared plumbing of OnScreenAxes and VirtualInput: reads never create state, writes do.
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine::detail {

inline const AxisTable* readTable(InputPackage p) {
    const InputState* s = InputState::find();
    return s ? &s->table(p) : nullptr;
}

inline AxisTable* writeTable(InputPackage p) {
    return Runtime::exists() ? &InputState::get().table(p) : nullptr;
}

} // namespace engine::detail
