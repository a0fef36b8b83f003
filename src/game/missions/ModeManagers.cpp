#include "game/missions/ModeManagers.h"

#include "engine/core/GameObject.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"

void ModeManagers::find(engine::Ref<manager>& career, engine::Ref<manager2>& race,
                        engine::Ref<manager3>& rescue) {
    switch (Keys::modedb()) {
    case 0:
        career = engine::GameObject::findObjectOfType<manager>();
        break;
    case 1:
        race = engine::GameObject::findObjectOfType<manager2>();
        break;
    case 2:
        rescue = engine::GameObject::findObjectOfType<manager3>();
        break;
    default:
        break;
    }
}
