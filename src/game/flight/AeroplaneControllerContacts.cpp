// How the player's aircraft reacts to the level's volumes and objects, the landing-stop rule
// and the small operations those reactions schedule.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SplineFollower.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/cameras/NewCameraView.h"
#include "game/cameras/SmoothFollow.h"
#include "game/flight/AeroplaneController.h"

#include <algorithm>
#include "game/flight/PA46.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/StoredNumbers.h"
#include "game/traffic/DemoController.h"
#include "game/state/SceneNames.h"

using namespace engine;

namespace {

using state::GameMode;

// Runs `f` on the level manager of the stored mode; the three managers share no base, so the
// reaction is written once as a generic lambda. Returns false when that manager is missing.
// "modedb" is read at each use: the mode of the running level scene.
template <class F> bool withManager(AeroplaneController& c, F&& f) {
    const auto mode = Keys::gameMode();
    if (!mode) return false;
    switch (*mode) {
    case GameMode::Career:
        if (!c.ManagerOBJ) return false;
        f(*c.ManagerOBJ);
        return true;
    case GameMode::Race:
        if (!c.ManagerOBJ2) return false;
        f(*c.ManagerOBJ2);
        return true;
    case GameMode::Rescue:
        if (!c.ManagerOBJ3) return false;
        f(*c.ManagerOBJ3);
        return true;
    }
    return false;
}

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void vibrateIfWanted() {
    if (Keys::Vib() == 1) Device::current().vibrate();
}

void setFieldOfView(GameObject* o, float fov) {
    if (!o) return;
    if (auto* cam = o->getComponent<Camera>()) cam->setFieldOfView(fov);
}

// Checkpoints a race level needs before its finish counts; 0 means none suffices.
int raceCheckpointsRequired(int raceLevel) {
    switch (raceLevel) {
    case 25:
    case 26:
    case 27:
        return 4;
    case 28:
        return 8;
    case 29:
        return 7;
    case 30:
        return 8;
    case 31:
        return 11;
    case 32:
        return 13;
    case 35:
        return 18;
    default:
        return 0;
    }
}

// Below this the aircraft counts as stopped on a spot landing. A body rolling on wheels under
// physics rarely reads exactly zero, so an exact test could leave a landing hanging for ever.
constexpr float kStoppedSpeed = 0.05f;

// Grip of the runway once the aircraft brakes on it.
constexpr float kBrakingFriction = 0.5f;

} // namespace

// --- trigger entered --------------------------------------------------------------------------

void AeroplaneController::onTriggerEnter(Collider& other) {
    GameObject& v = other.gameObject();
    const std::string tag = v.tag();
    const auto mode = Keys::gameMode();

    if (tag == tags::collidewithanim) {
        GameObject::destroy(&v);
        setActive(Buttonimage, true);
        // The landing choice belongs to the career manager; without one there is nothing to
        // resume from, so nothing is paused either.
        if (manager::instance) {
            setActive(manager::instance->NormanlCanvas, false);
            AudioListener::setPause(true);
            manager::instance->IsAlreadyPaused = true;
        }
    }
    if (tag == tags::lookat) lookAtZone();
    if (tag == tags::levelcomplete && manager::instance && claimOutcome()) manager::instance->MissonComp();
    if (tag == tags::Z_Down) v.setActive(false);
    if (tag == tags::LN) {
        m_ZeroLiftSpeed = 1000.0f;
        onGround = false;
        if (m_Rigidbody) m_Rigidbody->setConstraints(RigidbodyConstraints::None);
        v.setActive(false);
        GiveRot = false;
    }
    if (tag == tags::KSPRAY) setActive(plane1spray, true);
    if (tag == tags::OffBoolValue && PA46OBJ) PA46OBJ->ISGearDown = false;
    if (tag == tags::Collider) {
        if (anim) anim->enabled = false;
        if (manage && claimOutcome()) manage->MissonComp();
    }
    if (tag == tags::Collider111) {
        if (anim) anim->enabled = false;
        if (ManagerOBJ3 && claimOutcome()) ManagerOBJ3->MissonComp();
    }
    if (tag == tags::OffLandButton) landingHandOver();
    if (tag == tags::checkpoint) checkpointPassed(v);
    if (tag == tags::checkforAi && mode == GameMode::Race) {
        const int entry = state::slotFrom(Keys::RWhichLevel(), state::kRaceLevels.first);
        if (entry >= 0 && static_cast<std::size_t>(entry) < AIplanesnew.size())
            setActive(AIplanesnew[entry], true);
    }
    if (tag == tags::completelvl) finishZone(v);
    if (tag == tags::WaterIns) withManager(*this, [](auto& m) { m.CollectWaterFunc(); });
    if (tag == tags::ClickGear) gearPrompt(v, false);
    if (tag == tags::ClickGeardown) gearPrompt(v, true);
    if (tag == tags::autogeardown) v.setActive(false);
    if (tag == tags::fireon) {
        setActive(Thunder, true);
        setActive(fireon, true);
        setActive(fireonnotification, true);
    }
    if (tag == tags::steady) {
        withManager(*this, [](auto& m) { setActive(m.steady, true); });
        invoke("steadyfun", 5.0f, [this] { steadyfun(); });
    }
    if (tag == tags::updowntag) {
        withManager(*this, [](auto& m) { setActive(m.updowntag, true); });
        invoke("updownfun", 6.0f, [this] { updownfun(); });
    }
    if (tag == tags::lftright) {
        withManager(*this, [](auto& m) { setActive(m.lftright, true); });
        invoke("lftrightfun", 7.0f, [this] { lftrightfun(); });
    }
    if (tag == tags::waterpresureeffect) setActive(waterpresureeffectplane1, true);
}

void AeroplaneController::lookAtZone() {
    if (SmoothFollow::folow) SmoothFollow::folow->enabled = false;
    if (NewCameraView::camViewInstance) {
        NewCameraView& view = *NewCameraView::camViewInstance;
        view.enabled = true;
        if (manager::instance) {
            const int a = Keys::currentplane();
            const auto& planes = manager::instance->planes;
            if (a >= 0 && static_cast<std::size_t>(a) < planes.size()) view.newTarget = planes[a];
        }
    }
    setFieldOfView(GameObject::findWithTag(tags::MainCamera), 10.0f);
    setFieldOfView(GameObject::findWithTag(tags::MainCamera2), 8.0f);
    setFieldOfView(GameObject::find(objectnames::BoeingCamera), 65.0f);
}

void AeroplaneController::landingHandOver() {
    if (PA46OBJ && PA46OBJ->ISGearDown) {
        setActive(gearupobj, false);
        setActive(geardownobj, false);
        return;
    }
    setActive(geardownobj, false);
    setActive(Pointer1, false);
    if (PA46OBJ) PA46OBJ->DownSystem();
    const int a = Keys::currentplane();
    if (a < 1 || a > 5) return;
    if (ParentObject) {
        gameObject().setParent(ParentObject.get(), true);
        transform().setLocalPosition(Vector3::zero());
    }
    if (anim) anim->enabled = true;
    if (PowerSlider) PowerSlider->setValue(0.5f);
    setActive(tutofingeranimation, false);
}

void AeroplaneController::checkpointPassed(GameObject& v) {
    const auto mode = Keys::gameMode();
    withManager(*this, [this](auto& m) { m.CheckPointHandler(m_Rigidbody); });
    if (mode == GameMode::Race) {
        ++manager2::Counter;
        Log::debug(std::to_string(manager2::Counter));
    }

    setActive(stars, true);
    invoke("starsfundeactive", 0.4f, [this] { starsfundeactive(); });
    invoke("txtstarsactive", 0.7f, [this] { txtstarsactive(); });
    invoke("txtstarsfundeactive", 1.5f, [this] { txtstarsfundeactive(); });

    if (v.name() == objectnames::Drop) {
        withManager(*this, [this, mode](auto& m) {
            if (mode != GameMode::Career) m.DropArea = true;
            m.OnDropButton();
            if (mode == GameMode::Rescue) return;
            const std::string& level = m.gameObject().name();
            if (level == objectnames::Level7)
                invoke("waterThroug_CAll", 2.0f, [this] { waterThroug_CAll(); });
            else if (level == objectnames::Level8)
                invoke("GoodsThrough_Call", 2.0f, [this] { GoodsThrough_Call(); });
        });
    }
    if (v.name() == objectnames::NW) withManager(*this, [](auto& m) { m.CollectedWaterFunc(); });
    v.setActive(false);
}

void AeroplaneController::finishZone(GameObject& v) {
    const auto mode = Keys::gameMode();
    if (mode == GameMode::Career) {
        if (ManagerOBJ && claimOutcome()) ManagerOBJ->lvlcompleteHandler(m_Rigidbody);
    } else if (mode == GameMode::Race) {
        if (ManagerOBJ2) {
            if (GameObject* failing = GameObject::findWithTag(tags::failing))
                if (auto* box = failing->getComponent<BoxCollider>()) box->enabled = false;
            const int required = raceCheckpointsRequired(Keys::RWhichLevel());
            if (required > 0 && manager2::Counter >= required) {
                if (claimOutcome()) {
                    ManagerOBJ2->calculatepostion(false);
                    ManagerOBJ2->lvlcompleteHandler(m_Rigidbody);
                }
            } else {
                invoke("fail", 2.0f, [this] { fail(); });
            }
        }
    } else if (mode == GameMode::Rescue) {
        if (manager3::instance) manager3::instance->checker = false;
        invoke("newit", 0.03f, [this] { newit(); });
        if (ManagerOBJ3 && claimOutcome()) {
            ManagerOBJ3->calculatepostion(false);
            ManagerOBJ3->lvlcompleteHandler(m_Rigidbody);
        }
    }
    v.setActive(false);
}

void AeroplaneController::gearPrompt(GameObject& v, bool down) {
    const int a = Keys::currentplane();
    if (a == 2 || a == 6) return; // these aircraft never show their gear buttons
    const bool gearIsDown = PA46OBJ && PA46OBJ->ISGearDown;
    if (!down) {
        setActive(Pointer1, true);
        setActive(Pointer2, false);
        setActive(gearupobj, true);
        setActive(geardownobj, false);
        if (gearIsDown) withManager(*this, [](auto& m) { m.NotificationFunc(); });
    } else {
        setActive(tutofingeranimation, true);
        setActive(geardownobj, true);
        setActive(gearupobj, false);
        setActive(Pointer2, true);
        setActive(Pointer1, false);
        if (gearIsDown) {
            setActive(geardownobj, false);
            setActive(gearupobj, false);
            setActive(Pointer1, false);
            if (Keys::gameMode() == GameMode::Career) setActive(Pointer2, false);
            withManager(*this, [](auto& m) { m.NotificationFunc(); });
        }
    }
    v.setActive(false);
}

// --- trigger left -----------------------------------------------------------------------------

void AeroplaneController::onTriggerExit(Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == tags::steady) withManager(*this, [](auto& m) { setActive(m.steady, false); });
    if (tag == tags::updowntag) withManager(*this, [](auto& m) { setActive(m.updowntag, false); });
    if (tag == tags::lftright) withManager(*this, [](auto& m) { setActive(m.lftright, false); });
    if (tag == tags::waterpresureeffect) setActive(waterpresureeffectplane1, false);
}

// --- collisions -------------------------------------------------------------------------------

void AeroplaneController::onCollisionEnter(const Collision& collision) {
    GameObject* o = collision.gameObject;
    if (!o) return;

    if (o->compareTag(tags::Hurdles)) obstacleCrash();
    if (o->name() == objectnames::hurdles) DemoController::a = true;
    // The airframe hitting the ground hard, not on its wheels, is a crash like an obstacle's.
    if (!o->compareTag(tags::Hurdles) && tookOff() && impactSpeed(collision) > kCrashImpactSpeed)
        obstacleCrash();

    // The aircraft starts on a runway: the contact made when its body is released there is no
    // touchdown (it would land, brake and end the level before take-off). Touchdowns count
    // once the take-off run is over.
    if (!tookOff()) return;
    if (o->name() == objectnames::Spot) {
        if (landingsoundonce) {
            Log::debug("LANDED1");
            withManager(*this, [](auto& m) { m.LandingSound(); });
            vibrateIfWanted();
            landingsoundonce = false;
        }
        withManager(*this, [](auto& m) { m.LandedOnSpot(); });
    }
    if (o->compareTag(tags::LandingRunWay) && runwayhit) {
        invoke("decplanelanding", 5.0f, [this] { decplanelanding(); });
        if (landingsoundonce) {
            withManager(*this, [](auto& m) {
                m.LandedOnSpot();
                m.LandingSound();
            });
            vibrateIfWanted();
            landingsoundonce = false;
        }
        withManager(*this, [](auto& m) { m.LandingSoundFunc(); });
    }
}

void AeroplaneController::obstacleCrash() {
    // Two obstacles touched in the same step are one crash: the aircraft is already gone.
    if (!gameObject().activeSelf()) return;
    Log::debug("fgg");
    Log::debug("hURDLEcrash");

    const int crashes = state::addHeld(Keys::respawnvalue(), 1);
    Keys::setrespawnvalue(crashes);
    const bool offerSkip = crashes >= 3; // the skip button from the third crash on
    if (skipbotn)
        if (auto* button = skipbotn->getComponent<Button>()) button->setInteractable(offerSkip);
    setActive(skipbotninternal, offerSkip);

    withManager(*this, [](auto& m) { m.allothercameraoffDestroy(); });
    explode(offerSkip ? "Explosion Clone2" : "ExplosionClone1");
    // The delayed call outlives the deactivation: delayed calls keep running on inactive objects.
    invoke("fail", 2.0f, [this] { fail(); });
    gameObject().setActive(false);
    vibrateIfWanted();
}

void AeroplaneController::explode(const char* logLine) {
    Log::debug(logLine);
    if (Explosion) {
        if (GameObject* boom = Explosion(nullptr)) {
            boom->transform().setPosition(transform().position());
            boom->transform().setRotation(Quaternion::identity());
        }
    }
    if (Explosionsound) Explosionsound->play();
}

void AeroplaneController::onCollisionStay(const Collision& collision) {
    if (!boolreducspeed) return;
    if (collision.gameObject)
        if (auto* mesh = collision.gameObject->getComponent<MeshCollider>()) {
            // The braking surface gets a material of its own (once), so other surfaces that
            // shared its material keep their grip.
            const auto& current = mesh->sharedMaterial();
            const bool braking = current && current->dynamicFriction == kBrakingFriction &&
                                 current->staticFriction == kBrakingFriction &&
                                 current->frictionCombine == PhysicsMaterialCombine::Maximum;
            if (!braking) {
                auto own = std::make_shared<PhysicsMaterial>(current ? *current : PhysicsMaterial{});
                own->dynamicFriction = kBrakingFriction;
                own->staticFriction = kBrakingFriction;
                own->frictionCombine = PhysicsMaterialCombine::Maximum;
                mesh->setSharedMaterial(std::move(own));
            }
            tempstorecollider = mesh;
        }
    if (m_Rigidbody) m_Rigidbody->setDrag(2.0f);
}

void AeroplaneController::onCollisionExit(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag(tags::LandingRunWay))
        withManager(*this, [](auto& m) { m.islanded = false; });
}

// --- landing-stop rule ------------------------------------------------------------------------

void AeroplaneController::landingStopRule() {
    const auto mode = Keys::gameMode();
    withManager(*this, [this, mode](auto& m) {
        if (!CallOnce || !m.islanded) return;
        const bool stopped = m.SpotLanding ? ForwardSpeed() <= kStoppedSpeed : ForwardSpeed() <= 1.0f;
        if (!stopped) return;
        if (m_Rigidbody) m_Rigidbody->setIsKinematic(true);
        CallOnce = false;
        if (m.SpotLanding && !m.InArea) {
            m.Fail();
            return;
        }
        // Landed in time: the countdown must not run out in the moments before the window.
        m.TimeStopper = true;
        if (mode == GameMode::Career)
            invoke("CompleteLevel", 2.0f, [this] { CompleteLevel(); });
        else if (mode == GameMode::Race)
            invoke("CompleteLevel2", 2.0f, [this] { CompleteLevel2(); });
        else
            invoke("CompleteLevel3", 2.0f, [this] { CompleteLevel3(); });
    });
}

float AeroplaneController::impactSpeed(const Collision& collision) const {
    float fastest = 0.0f;
    // The automatic landing sets the aircraft down along its path; that is no impact. Nor is
    // anything on the flight range, where no level runs to end.
    if (getComponent<engine::SplineFollower>()) return 0.0f;
    if (!ManagerOBJ && !ManagerOBJ2 && !ManagerOBJ3) return 0.0f;
    for (const auto& c : collision.contacts) {
        // Wheel contacts come relayed without a collider of ours: the gear takes those.
        if (!c.thisCollider || (c.otherCollider && c.otherCollider->isTrigger())) continue;
        fastest = std::max(fastest, -Vector3::dot(preStepVelocity_, c.normal));
    }
    return fastest;
}

bool AeroplaneController::tookOff() const {
    return !GiveRot || !onGround;
}

// Every way a level ends goes through here first, so the first outcome is the only one: a later
// crash's delayed fail, a second finish volume or a landing after the finish change nothing.
bool AeroplaneController::claimOutcome() {
    if (!CallOnce) return false;
    CallOnce = false;
    return true;
}

// --- operations -------------------------------------------------------------------------------

void AeroplaneController::fail() {
    if (!claimOutcome()) return;
    withManager(*this, [](auto& m) { m.Fail(); });
}

void AeroplaneController::CompleteLevel() {
    if (ManagerOBJ) ManagerOBJ->MissonComp();
}
void AeroplaneController::CompleteLevel2() {
    if (ManagerOBJ2) ManagerOBJ2->MissonComp();
}
void AeroplaneController::CompleteLevel3() {
    if (ManagerOBJ3) ManagerOBJ3->MissonComp();
}

void AeroplaneController::checkitman() {
    explode("ExplosionClone1");
    invoke("fail", 2.0f, [this] { fail(); });
    gameObject().setActive(false);
}

void AeroplaneController::waterThroug_CAll() {
    withManager(*this, [](auto& m) { m.WaterAidKit(); });
}

void AeroplaneController::GoodsThrough_Call() {
    withManager(*this, [](auto& m) {
        m.DropGoods();
        setActive(m.waterKit, true);
    });
}

void AeroplaneController::steadyfun() {
    withManager(*this, [](auto& m) { setActive(m.steady, false); });
}
void AeroplaneController::lftrightfun() {
    withManager(*this, [](auto& m) { setActive(m.lftright, false); });
}
void AeroplaneController::updownfun() {
    withManager(*this, [](auto& m) { setActive(m.updowntag, false); });
}

void AeroplaneController::starsfundeactive() {
    setActive(stars, false);
}
void AeroplaneController::txtstarsactive() {
    setActive(startxt, true);
}
void AeroplaneController::txtstarsfundeactive() {
    setActive(startxt, false);
}
