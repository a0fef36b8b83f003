#pragma once
// Finds the level manager of the mode stored in "modedb": career `manager`, race `manager2`,
// rescue `manager3`. Only the reference of the stored mode is set; the others are left alone.
#include "engine/core/Ref.h"

class manager;
class manager2;
class manager3;

struct ModeManagers {
    static void find(engine::Ref<manager>& career, engine::Ref<manager2>& race,
                     engine::Ref<manager3>& rescue);
};
