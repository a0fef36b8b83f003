/*
 * Reads the stored game mode once and runs a single search by type for the manager that belongs to
 * it.
 */
#include "game/missions/ModeManagers.h"

#include "engine/core/GameObject.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"

void ModeManagers::find(engine::Ref<manager>& career, engine::Ref<manager2>& race,
                        engine::Ref<manager3>& rescue) {
    const auto mode = Keys::gameMode();
    // Without a stored mode no search runs and the three references keep what the caller passed
    // in.
    if (!mode) return;
    switch (*mode) {
    case state::GameMode::Career:
        career = engine::GameObject::findObjectOfType<manager>();
        break;
    case state::GameMode::Race:
        race = engine::GameObject::findObjectOfType<manager2>();
        break;
    case state::GameMode::Rescue:
        rescue = engine::GameObject::findObjectOfType<manager3>();
        break;
    }
}
