/*
 * Puts the gear down at start and then moves it on button clicks, on a request through the static
 * Gearbool, or on a call to DownSystem. These orders end in gearDownAnimation or gearUpAnimation,
 * which choose the animation from the aircraft flags, and ISGearDown records the last order given.
 * The test keys drive the animator directly and leave ISGearDown alone.
 */
#include "game/flight/PA46.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/flight/forgears.h"
#include "game/missions/ModeManagers.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

bool PA46::Gearbool = false;

namespace {

// A tagged object inside the aircraft (several aircraft may share a test scene).
engine::GameObject* taggedInside(engine::GameObject& root, std::string_view tag) {
    // Depth first, the root included: the first active match wins.
    if (root.compareTag(tag) && root.activeInHierarchy()) return &root;
    for (engine::GameObject* c : root.children())
        if (engine::GameObject* g = taggedInside(*c, tag)) return g;
    return nullptr;
}

} // namespace

bool PA46::airborneStartLevel() {
    const auto mode = Keys::gameMode();
    if (!mode) return false;
    switch (*mode) {
    case state::GameMode::Career: {
        const int level = Keys::WhichLevel();
        return level == 3 || level == 23;
    }
    case state::GameMode::Race: {
        const int level = Keys::RWhichLevel();
        return level == 25 || level == 26 || level == 27;
    }
    case state::GameMode::Rescue: {
        const int level = Keys::RescueLevels();
        return level == 36 || level == 37;
    }
    }
    return false;
}

void PA46::onStart() {
    fore = getComponentInChildren<forgears>(true);
    // fore has to be found before the GearDown call below, because a be20 aircraft lowers its gear
    // through it.
    if (!fore) fore = engine::GameObject::findObjectOfType<forgears>();
    // The flag is shared by all instances and outlives a level, so a request left over from before
    // this start is dropped here.
    Gearbool = false;
    landingobj = engine::GameObject::findWithTag(tags::LandingRunWay);
    ModeManagers::find(ManagerOBJ, ManagerOBJ2, ManagerOBJ3);

    engine::GameObject* lgs = taggedInside(gameObject(), tags::LGS);
    if (!lgs) lgs = engine::GameObject::findWithTag(tags::LGS);
    if (lgs) LGS = lgs->getComponent<engine::AudioSource>();

    GearDown();
    invoke("BlackRemove", 2.0f, [this] { BlackRemove(); });
    for (auto& light : Lights)
        if (light) light->setBool("Lon", true);

    if (gearUp)
        if (auto* button = gearUp->getComponent<engine::Button>())
            button->onClick.addListener([this] { GearUp(); });
    if (gearDown)
        if (auto* button = gearDown->getComponent<engine::Button>())
            button->onClick.addListener([this] { GearDown(); });
}

void PA46::onUpdate() {
    // Clearing the flag makes one request raise the gear once. On other levels the flag is left
    // set and has no effect here.
    if (Gearbool && airborneStartLevel()) {
        invoke("GearUp", 0.0f, [this] { GearUp(); });
        Gearbool = false;
    }
    // Keyboard test keys.
    if (anim) {
        if (engine::Input::getKeyDown(engine::KeyCode::C)) anim->setBool("Gear", true);
        if (engine::Input::getKeyDown(engine::KeyCode::V)) anim->setBool("Gear", false);
    }
}

// The order of the tests matters when several flags are set. An aircraft with both be20 and Boieng
// triggers "open" on a plain GearDown, but with downSystemOrder the be20 branch comes first and
// fore->check() runs instead.
void PA46::gearDownAnimation(bool downSystemOrder) {
    if (Foker) {
        if (anim) anim->setBool("Gear", true);
    } else if (!downSystemOrder && (TwoFan || Boieng)) {
        if (anim) anim->setTrigger("open");
    } else if (downSystemOrder && TwoFan) {
        if (anim) anim->setTrigger("open");
    } else if (be20) {
        if (fore) fore->check();
    } else if (downSystemOrder && Boieng) {
        if (anim) anim->setTrigger("open");
    }
}

void PA46::gearUpAnimation() {
    if (Foker) {
        if (anim) anim->setBool("Gear", false);
    } else if (TwoFan || Boieng) {
        if (anim) anim->setTrigger("close");
    } else if (be20) {
        if (fore) fore->check1();
    }
}

void PA46::GearDown() {
    gearDownAnimation(false);
    if (anim2) anim2->setBool("Lon", true);
    ISGearDown = true;
}

void PA46::GearUp() {
    gearUpAnimation();
    ISGearDown = false;
}

void PA46::DownSystem() {
    gearDownAnimation(true);
    if (anim2) anim2->setBool("Lon", true);
    ISGearDown = true;
    // Stays false when no mode is stored or the mode's manager is absent, and the runway's tag is
    // then not touched. In Race, for example, only ManagerOBJ2's landinglvl counts.
    bool runwayLanding = false;
    if (const auto mode = Keys::gameMode()) switch (*mode) {
        case state::GameMode::Career:
            runwayLanding = ManagerOBJ && ManagerOBJ->landinglvl;
            break;
        case state::GameMode::Race:
            runwayLanding = ManagerOBJ2 && ManagerOBJ2->landinglvl;
            break;
        case state::GameMode::Rescue:
            runwayLanding = ManagerOBJ3 && ManagerOBJ3->landinglvl;
            break;
        }
    if (runwayLanding && landingobj) landingobj->setTag(tags::LandingRunWay);
}

void PA46::BlackRemove() {
    // A kinematic body ignores forces, so until this runs physics cannot move the aircraft.
    if (planeBody) planeBody->setIsKinematic(false);
    if (LGS) LGS->setVolume(1.0f);
}
