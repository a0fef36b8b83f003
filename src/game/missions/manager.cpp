/*
 * Runs a career level on top of LevelRun, supplying what differs there: the key that holds the
 * level number, some spawn points and gear cameras, the weather, the sky and the countdown label.
 * onAwake reads the stored level and prepares landscape and spawn points; onStart then sets
 * weather and sky, places the aircraft and wires cameras, sounds and windows. During play the
 * inherited frame code does the counting and the overrides add the elapsed stage time. Next and
 * FinishMenu also record the current level number on the way out.
 */
#include "game/missions/manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using engine::Time;
using levelrun::show;

// Empty until onStart; the manager that started last is the one held.
engine::Ref<manager> manager::instance;

namespace {

bool isRainLevel(int level) {
    static constexpr int kRainLevels[] = {4, 5, 7, 9, 10, 12, 18, 21, 24};
    return std::find(std::begin(kRainLevels), std::end(kRainLevels), level) != std::end(kRainLevels);
}

} // namespace

// ---- what the career supplies -------------------------------------------------------------

int manager::levelIndex() const {
    return Keys::WhichLevel();
}

void manager::storeLevelIndex(int level) {
    Keys::setWhichLevel(level);
}

// Upper bounds are inclusive: 9 gives page 0, 10 gives 1 and 25 gives 3. Above 25 the answer is
// -1, which is no page.
int manager::modePage(int n) {
    if (n <= 9) return 0;
    if (n <= 14) return 1;
    if (n <= 19) return 2;
    if (n <= 25) return 3;
    return -1;
}

const LevelRun::ObjectRef* manager::spawnPointOf(int a) const {
    return a == 8 ? &spawnpointplane4and5and6and7and8 : LevelRun::spawnPointOf(a);
}

LevelRun::GearCamera manager::gearCameraOf(int a) const {
    if (a == 7) return {Gearupanimationcamera7, MainCameraboeing};
    return LevelRun::gearCameraOf(a);
}

// Aircraft outside 1 to 4 give an empty reference, which show skips.
manager::ObjectRef manager::familyCloud(int a) const {
    switch (a) {
    case 1:
        return cloud1;
    case 2:
        return cloud2;
    case 3:
        return cloud3;
    case 4:
        return cloud4;
    default:
        return {};
    }
}

engine::Text* manager::countdownText() const {
    return TimeText.get();
}

engine::Button* manager::completeNextButton() const {
    return CNext.get();
}

void manager::writeStar(int level) {
    Keys::setStarMode1(level);
}

// Levels 0 and 1 raise the throttle by themselves; for the others zero keeps StartBtn_Click from
// scheduling it.
float manager::autoThrottleDelay(int level) const {
    return level == 0 || level == 1 ? 8.5f : 0.0f;
}

// ---- creation and start -------------------------------------------------------------------

void manager::onAwake() {
    const int L = levelIndex();
    loadLandscape(LevelNames, L);
    takeSpawnPoints(levelSlot(L));
    // A slot outside the list gives null, and the spawn point then keeps its value.
    if (auto* p = levelrun::entry(Lvlspawnpointplane4and5and6and7and8, levelSlot(L)))
        spawnpointplane4and5and6and7and8 = *p;
    if (findAdvertising()) {
        Keys::setPauseAdCallDB(1);
        Keys::setFirstTimeAd(1);
    }
}

void manager::onStart() {
    const int L = levelIndex();
    const int A = Keys::currentplane();

    instance = this;
    HideBanner_Func();
    rectbannerhide();

    // Applies in every mode, whereas chooseWeather clears the flag for rain levels in career mode
    // only.
    if (L == 4) landinglvl = false;

    Time::setTimeScale(1.0f);
    showLoadingScreen();
    if (Keys::inMode(state::GameMode::Career)) chooseWeather(L, A);
    IsAlreadyPaused = false;
    chooseSky(L);
    resetTimeAndAudio();

    GameObject* aircraft = placeAircraft(A);
    activateMainCamera(A);
    // tempchildsaver keeps its value when the aircraft number is invalid, no aircraft was placed
    // or no sticker comes back.
    if (state::isAircraftNumber(A) && aircraft)
        if (GameObject* sticker = applyStickers(*aircraft)) tempchildsaver = sticker;

    findTaggedSounds();
    applySoundSetting();
    findLevelController();
    findWindows(true);

    wireCameraButton();
    wireDropButton();
    hideTaskNotices();
    wireWindowButtons({CNext, CSkip, CRestart, FRestart, PRestart, PMenu, CMenu, FMenu, Pausebtn, PResume});

    hideWindows();
    findTaskObjects(true);
    setFarClip();
    showLevelNumber(L);
    writeBannerHideKeys();
}

// Rain also clears landinglvl, while dry levels leave it as it was. The cloud of the aircraft's
// family is hidden in both cases.
void manager::chooseWeather(int level, int aircraft) {
    if (isRainLevel(level)) {
        show(Rain, true);
        landinglvl = false;
    } else {
        show(Rain, false);
    }
    show(familyCloud(aircraft), false);
}

void manager::chooseSky(int level) {
    using Sky = std::shared_ptr<engine::Material> manager::*;
    // Pairs a level with a pointer to the member that holds its sky, so one static table serves
    // every instance. Level 21 finds skyboxdark; level 9 is not listed and changes nothing, nor
    // does a listed sky whose material is empty.
    static const std::pair<int, Sky> kSkies[] = {
        {0, &manager::skyboxlevel1},   {1, &manager::skyboxlevel2},   {2, &manager::skyboxlevel3},
        {5, &manager::skyboxlevel6},   {7, &manager::skyboxlevel8},   {8, &manager::skyboxlevel9},
        {10, &manager::skyboxlevel11}, {11, &manager::skyboxlevel12}, {4, &manager::skyboxdark},
        {12, &manager::skyboxdark},    {14, &manager::skyboxdark},    {18, &manager::skyboxdark},
        {21, &manager::skyboxdark},    {24, &manager::skyboxdark},
    };
    for (const auto& [l, sky] : kSkies)
        if (l == level) {
            if (this->*sky) engine::RenderSettings::setSkybox(this->*sky);
            return;
        }
    // Other levels keep the sky of the scene.
}

// ---- frame --------------------------------------------------------------------------------

void manager::onUpdate() {
    LevelRun::onUpdate();
    // Counts up whenever playing is set, even while TimeStopper holds the countdown.
    if (playing) stagetime += Time::deltaTime();
    int m = 0, s = 0;
    if (stagetimetext) stagetimetext->setText(timeText(stagetime, m, s));
}

void manager::onLateUpdate() {
    LevelRun::onLateUpdate();
    // Once FinishMenu has set isad, the rectangular banner is hidden on each frame while the menu
    // loads.
    if (isad) rectbannerhide();
}

// ---- leaving the level --------------------------------------------------------------------

void manager::Next() {
    LevelRun::Next();
    // LevelRun::Next has already stored the new index, so this records the level moved on to, not
    // the one finished.
    Keys::setCurrentLevelNumber(levelIndex());
}

void manager::FinishMenu() {
    isad = true;
    cancelInvoke("Time0");
    Time::setTimeScale(1.0f);
    show(loadingscreen, true);
    Keys::setCurrentLevelNumber(levelIndex());
    leaveTo(state::kMenuScene, true);
    Keys::setmainmenubtnactive(1);
}

void manager::menufunc() {
    leaveTo(state::kMenuScene, true);
    HideBanner_Func();
    rectbannerhide();
}

// ---- landing choice -----------------------------------------------------------------------

void manager::manuallandings() {
    Time::setTimeScale(1.0f);
    levelrun::setBoxColliderEnabled(tags::lookat, false);
    // Otherwise onLateUpdate would put the scale back to zero.
    IsAlreadyPaused = false;
    engine::AudioListener::setPause(false);
    show(NormanlCanvas, true);
}

void manager::AutomaticLandings() {
    Time::setTimeScale(1.0f);
    // With no AeroplaneController the request is skipped, yet the levelcomplete collider is still
    // switched on.
    if (AeroplaneController::instance) AeroplaneController::instance->automaticlandings();
    levelrun::setBoxColliderEnabled(tags::levelcomplete, true);
    IsAlreadyPaused = false;
    engine::AudioListener::setPause(false);
}
