// The water and goods tasks, the engine problem, fast-forward, the camera switches and the
// tutorial hints: what every level manager runs alike.
#include "game/missions/levelrun/LevelRun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using engine::Time;
using levelrun::show;

// ---- water and goods ----------------------------------------------------------------------

void LevelRun::OnDropButton() {
    if (DropButton) DropButton->gameObject().setActive(true);
}

// Begins the end of the water task: AnimCam follows after 4 seconds and MissonComp 3 seconds
// later, so completion comes 7 seconds after the drop. Clearing DropOneTime makes a second call
// return at the guard instead of scheduling another camera switch.
void LevelRun::DropWater() {
    if (!DropArea || !DropOneTime) return;
    invoke("AnimCam", 4.0f, [this] { AnimCam(); });
    DropOneTime = false;
}

// Acts only for the manager object named Level7. It sets DropArea itself, so only DropOneTime can
// still hold DropWater back.
void LevelRun::WaterAidKit() {
    if (gameObject().name() != objectnames::Level7) return;
    show(waterKit, true);
    if (DropButton && !dropLeavesButtonShown()) DropButton->gameObject().setActive(false);
    DropArea = true;
    DropWater();
}

// Goods and water share DropArea and DropOneTime, so whichever drop goes first uses up the flag
// for both. Here the camera switch waits 5 seconds.
void LevelRun::DropGoods() {
    if (!DropArea || !DropOneTime) return;
    show(GoodsOBJ, true);
    DropOneTime = false;
    invoke("AnimCam", 5.0f, [this] { AnimCam(); });
    if (DropButton && !dropLeavesButtonShown()) DropButton->gameObject().setActive(false);
    if (gameObject().name() == objectnames::Level8) show(waterKit, true);
}

void LevelRun::CollectWaterFunc() {
    show(CollectWater, true);
    invoke("CollectWaterFuncOFF", 5.0f, [this] { CollectWaterFuncOFF(); });
}
void LevelRun::CollectedWaterFunc() {
    // Once the tank is full, "skim the water" would contradict the notice that replaces it.
    show(CollectWater, false);
    // CollectWaterFuncOFF may still be pending from the earlier notice; it hides only
    // CollectWater, so it can't cut this one short.
    show(waterCollected, true);
    invoke("CollectedWaterFuncOFF", 5.0f, [this] { CollectedWaterFuncOFF(); });
}
void LevelRun::CollectWaterFuncOFF() {
    show(CollectWater, false);
}
void LevelRun::CollectedWaterFuncOFF() {
    show(waterCollected, false);
}

// ---- fast-forward, cameras ----------------------------------------------------------------

void LevelRun::Speed_Up() {
    show(familySpeedEffect(Keys::currentplane()), true);
    // This start value holds until LevelRun::onUpdate next runs, which writes kFastForward on each
    // frame while checker is set.
    Time::setTimeScale(fastForwardStart());
    show(SpeedDown, true);
    show(SpeedUp, false);
    checker = true;
}

void LevelRun::Speed_Down() {
    // Otherwise onUpdate would replace the 1.0 set below on the next frame.
    checker = false;
    show(familySpeedEffect(Keys::currentplane()), false);
    Time::setTimeScale(1.0f);
    show(SpeedUp, true);
    show(SpeedDown, false);
}

void LevelRun::SliderSpeedchangebtn() {
    engine::Slider* s = throttleSlider();
    if (s && s->value() == 0.0f) {
        Time::setTimeScale(1.0f);
        show(SpeedUp, true);
        show(SpeedDown, false);
        show(familySpeedEffect(Keys::currentplane()), false);
    } else {
        show(SpeedUp, true);
    }
}

// Toggles two views by counting: 1 becomes 2 and shows CockCamera; 2 becomes 3, wraps to 1 and
// brings currentcam back.
void LevelRun::ChangeCAmera() {
    CamValue += 1;
    if (CamValue > 2) CamValue = 1;
    if (CamValue == 2) {
        show(currentcam, false);
        show(CockCamera, true);
    } else {
        show(currentcam, true);
        show(CockCamera, false);
    }
}

// Shows the gear camera for 2 seconds, if the aircraft has one. The switch back repeats the
// lookup, so Keys::currentplane() must not change in between.
void LevelRun::tyresupanimationcameraon() {
    if (GearCamera gear = gearCameraOf(Keys::currentplane()); gear.camera) {
        gear.camera->setActive(true);
        show(gear.swapsWith, false);
    }
    invoke("tyresupanimationcameraoff", 2.0f, [this] { tyresupanimationcameraoff(); });
}

void LevelRun::tyresupanimationcameraoff() {
    if (GearCamera gear = gearCameraOf(Keys::currentplane()); gear.camera) {
        gear.camera->setActive(false);
        show(gear.swapsWith, true);
    }
}

// ---- engine problem -----------------------------------------------------------------------

void LevelRun::EngineProblem() {
    // A repeat would add a second smoke object and another notice timer.
    if (!oneTime) return;
    startForce = true;
    if (Smoke && SmokePoint) {
        if (GameObject* smoke = Smoke(ParentOBj.get())) {
            const engine::Vector3 at = SmokePoint->transform().localPosition();
            smoke->transform().setPosition(at);
            smoke->transform().setRotation(engine::Quaternion::identity());
            if (ParentOBj) smoke->setParent(ParentOBj.get(), true);
            // Written after setParent so that the offset counts from ParentOBj; setPosition above
            // used the same numbers as a world position.
            smoke->transform().setLocalPosition(at);
            SmokeObj = smoke;
        }
    }
    show(FailureIns, true);
    invoke("OffFailure", 15.0f, [this] { OffFailure(); });
    levelrun::play(FailureBeep);
    show(Landhere, true);
    // Lets countdownStep run; it returns at once while Timer is false.
    Timer = true;
    show(time, true);
    oneTime = false;
}

// ---- tutorial hints -----------------------------------------------------------------------

void LevelRun::steadyfun() {
    show(steady, true);
}
void LevelRun::lftrightfun() {
    show(lftright, true);
}
void LevelRun::updownfun() {
    show(updowntag, true);
}
void LevelRun::steadyfunfalse() {
    show(steady, false);
}
void LevelRun::lftrightfunfalse() {
    show(lftright, false);
}
void LevelRun::updownfunfalse() {
    show(updowntag, false);
}

void LevelRun::LandingdTutorial() {
    startRoutine(landingTutorial());
}

// A coroutine, so the 15-second wait holds up nothing else. If onDisable stops it first, the hint
// is left as it was.
engine::Routine LevelRun::landingTutorial() {
    show(upanimturtl, true);
    co_await engine::seconds(15.0f);
    show(upanimturtl, false);
}
