/*
 * Runs the steering hints, the landing notice and the throttle steps of a tutorial aircraft. The
 * timeStarter and timeStoper methods only set flags; onUpdate reads them each frame and lets
 * tickHint hide the image when its time is up. Nothing here switches a hint image on. The landing
 * notice has its own path: a tagged volume shows it and a delayed call hides it.
 */
#include "game/missions/GamePlayingtutorial.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using namespace engine;

namespace {

// The hint timers only run on the two steering tutorials.
bool hintLevel() {
    const int level = Keys::WhichLevel();
    return level == 1 || level == 3;
}

// A shown hint image stays for 0.4 s: its counter climbs 5 per second up to 2.
void tickHint(bool running, const Ref<GameObject>& image, float& counter, float dt) {
    // A stopped timer or hidden image keeps its count: halted at 1.0, a hint has 0.2 s left when
    // it runs again.
    if (!running || !image || !image->activeSelf()) return;
    counter += 5.0f * dt;
    if (counter >= 2.0f) {
        image->setActive(false);
        counter = 0.0f;
    }
}

} // namespace

void GamePlayingtutorial::onStart() {
    Aircraft = gameObject().ref();
}

void GamePlayingtutorial::onUpdate() {
    const float dt = Time::deltaTime();
    tickHint(Lefttimer, LeftImage, timeCounterleft, dt);
    tickHint(Righttimer, RightImage, timecounterRight, dt);
}

void GamePlayingtutorial::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::showcutscene)) return;
    // Switching the volume off keeps a second pass from showing the notice again.
    other.gameObject().setActive(false);
    landherefunctionon();
}

void GamePlayingtutorial::landherefunctionon() {
    if (landhereuitext) landhereuitext->setActive(true);
    invoke("landherefunctionoff", 5.0f, [this] {
        if (landhereuitext) landhereuitext->setActive(false);
    });
}

// Ends the kinematic state so that physics moves the aircraft, and drops a SkipAnimation call
// still pending under that name, so the hand-over is not repeated.
void GamePlayingtutorial::SkipAnimation() {
    if (auto* body = getComponent<Rigidbody>()) body->setIsKinematic(false);
    if (CoverPanel) CoverPanel->setActive(false);
    cancelInvoke("SkipAnimation");
}

void GamePlayingtutorial::setThrottle(float value) {
    if (!AeroplaneSlider) return;
    auto* slider = AeroplaneSlider->getComponentInChildren<Slider>(true);
    if (slider) slider->setValue(value);
}

// Called in order, the three landing steps bring the throttle down from 0.5 to 0.1 to 0. Without a
// slider they do nothing.
void GamePlayingtutorial::LandTutorial_1() {
    setThrottle(0.5f);
}
void GamePlayingtutorial::LandTutorial_2() {
    setThrottle(0.1f);
}
void GamePlayingtutorial::LandTutorial_3() {
    setThrottle(0.0f);
}

// On other levels the starters and stopers are ignored, so the flags keep their value.
void GamePlayingtutorial::timeStarterLeft() {
    if (hintLevel()) Lefttimer = true;
}
void GamePlayingtutorial::timeStoperLeft() {
    if (hintLevel()) Lefttimer = false;
}
void GamePlayingtutorial::timeStarterRight() {
    if (hintLevel()) Righttimer = true;
}
void GamePlayingtutorial::timeStoperRight() {
    if (hintLevel()) Righttimer = false;
}
