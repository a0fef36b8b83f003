// Creation and start steps shared by the level managers, and what the aircraft number selects.
#include "game/missions/levelrun/LevelRun.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/missions/GamePlayingtutorial.h"
#include "game/missions/LevelController.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using levelrun::show;

// ---- aircraft families --------------------------------------------------------------------

namespace {

// What the stored aircraft number selects in every mode. Aircraft 9, the four-engined
// transport, has no spawn point here (the scene sets it on a runway) and no start animation, but
// it is flown behind the airliners' camera with their effect: without a camera the player saw
// a black screen. A number outside 1 to 9 gets nothing from here.
struct FamilyRow {
    // These are pointers to members, not objects, so one constant table serves every manager and a
    // lookup reads the field's current value.
    LevelRun::ObjectRef LevelRun::*camera;
    LevelRun::ObjectRef LevelRun::*effect;
    engine::Ref<engine::Animator> LevelRun::*start; // null: none
};

using R = LevelRun;
// The row is the aircraft number minus one, so the order matters: aircraft 5 reads row 4 and gets
// the two-fan camera and effect.
const FamilyRow kFamilies[9] = {
    {&R::MainCamera, &R::SEFoker, &R::roatationcameraplane1},
    {&R::MainCamera, &R::SEFoker, &R::roatationcameraplane2},
    {&R::MainCamera, &R::SEFoker, &R::roatationcameraplane3},
    {&R::MainCamera, &R::SEFoker, &R::roatationcameraplane4},
    {&R::MainCameratwofan, &R::SETwoFan, &R::roatationcameraplane5},
    {&R::MainCameraboeing, &R::SEBoeing, &R::roatationcameraplane6},
    {&R::MainCameraboeing, &R::SEBoeing, &R::roatationcameraplane7},
    {&R::MainCamera, &R::SEFoker, &R::roatationcameraplane8},
    {&R::MainCameraboeing, &R::SEBoeing, nullptr},
};

// Resolves two steps: column picks a member of the row, and that member names a field of the
// manager. For aircraft 6 and the camera column, row 5 holds &R::MainCameraboeing, so the result
// is m.MainCameraboeing. A number outside 1 to 9, or a null entry such as the start animation of
// aircraft 9, gives an empty reference.
template <class T> T familyColumn(const LevelRun& m, int aircraft, T LevelRun::*FamilyRow::*column) {
    if (aircraft < 1 || aircraft > 9) return {};
    T LevelRun::*field = kFamilies[aircraft - 1].*column;
    return field ? m.*field : T{};
}

} // namespace

LevelRun::ObjectRef LevelRun::familyMainCamera(int a) const {
    return familyColumn(*this, a, &FamilyRow::camera);
}
LevelRun::ObjectRef LevelRun::familySpeedEffect(int a) const {
    return familyColumn(*this, a, &FamilyRow::effect);
}
engine::Ref<engine::Animator> LevelRun::familyStartAnimation(int a) const {
    return familyColumn(*this, a, &FamilyRow::start);
}

const LevelRun::ObjectRef* LevelRun::spawnPointOf(int a) const {
    switch (a) {
    case 1:
    case 2:
    case 3:
    case 4:
        return &spawnpointplane1;
    case 5:
        return &spawnpointplane2;
    case 6:
    case 7:
        return &spawnpointplane3and4;
    default:
        // Null differs from a pointer to an empty reference: placeAircraft() hands out the
        // tutorial links only for null.
        return nullptr;
    }
}

LevelRun::GearCamera LevelRun::gearCameraOf(int a) const {
    // For aircraft 2, 3 and 4 the gear-up camera swaps with the camera of the twin-fan and
    // airliner families, not with the one those aircraft fly with.
    switch (a) {
    case 1:
        return {Gearupanimationcamera1, MainCamera};
    case 2:
        return {Gearupanimationcamera2, MainCameratwofan};
    case 3:
        return {Gearupanimationcamera3, MainCameraboeing};
    case 4:
        return {Gearupanimationcamera4, MainCameraboeing};
    // Aircraft 5 to 9 and unknown numbers get two empty references.
    default:
        return {};
    }
}

engine::Slider* LevelRun::throttleSlider() const {
    return Throtle ? Throtle->getComponentInChildren<engine::Slider>(true) : nullptr;
}

// op is called through the object, so passing &LevelRun::Next runs the override of the mode's
// manager. Each call adds another listener and none is removed here, so wire a button once.
void LevelRun::listen(engine::Button* button, void (LevelRun::*op)()) {
    if (!button) return;
    button->onClick.addListener([self = engine::Ref<LevelRun>(this), op] {
        if (self) (self.get()->*op)();
    });
}

// ---- creation -----------------------------------------------------------------------------

void LevelRun::loadLandscape(const std::vector<std::string>& names, int level) {
    const int slot = levelSlot(level);
    // A slot outside the list and an empty name both end in the error branch, and the level goes
    // on without a landscape.
    if (const std::string* name = levelrun::entry(names, slot); name && !name->empty()) {
        auto& scenes = engine::Runtime::current().scenes();
        // The name is checked first so that a missing scene is logged with its level; additive
        // loading keeps the level scene open beside the landscape.
        if (scenes.hasScene(*name))
            scenes.loadSceneAsync(*name, engine::LoadSceneMode::Additive);
        else
            engine::Log::error(
                engine::Log::cat("manager: no landscape scene named \"", *name, "\" for level ", level));
    } else {
        engine::Log::error(engine::Log::cat("manager: no landscape name for level ", level));
    }
}

// Each list is tested by itself, so one that has no entry for the slot leaves its spawn point
// unchanged while the others are still taken.
void LevelRun::takeSpawnPoints(int slot) {
    if (auto* p = levelrun::entry(Lvlspawnpointplane1, slot)) spawnpointplane1 = *p;
    if (auto* p = levelrun::entry(Lvlspawnpointplane2, slot)) spawnpointplane2 = *p;
    if (auto* p = levelrun::entry(Lvlspawnpointplane3and4, slot)) spawnpointplane3and4 = *p;
}

bool LevelRun::findAdvertising() {
    AdsCallerManagerScript = levelrun::findAdsManager();
    // Without the manager the result is false even when FirstTimeAd is 0.
    return AdsCallerManagerScript && Keys::FirstTimeAd() == 0;
}

// ---- start --------------------------------------------------------------------------------

void LevelRun::beginPlay() {
    // Works before or after the aircraft is placed: an aircraft already placed is released here,
    // and one placed later reads playing in placeAircraft().
    playing = true;
    if (pilotInput_) pilotInput_->waitForPlay = false;
}

void LevelRun::showLoadingScreen() {
    show(loadingscreen, true);
    // Loading() is virtual, so after three seconds the mode's own version runs.
    invoke("Loading", 3.0f, [this] { Loading(); });
}

// Unpauses the audio listener, so it has to run before applySoundSetting(); the other way round, a
// switched-off sound would come back on.
void LevelRun::resetTimeAndAudio() {
    engine::Time::setTimeScale(1.0f);
    Keys::setNext(0);
    engine::AudioListener::setPause(false);
}

GameObject* LevelRun::placeAircraft(int A) {
    const ObjectRef* plane = levelrun::entry(planes, A);
    if (!plane || !*plane) {
        engine::Log::error(engine::Log::cat("manager: no aircraft object for aircraft number ", A));
        return nullptr;
    }
    GameObject& aircraft = **plane;
    aircraft.setActive(true);
    if (auto* input = aircraft.getComponentInChildren<AeroplaneUserControl4Axis>(true)) {
        // Before PLAY this holds the controls; the input is remembered so that beginPlay() can
        // release it.
        input->waitForPlay = !playing;
        pilotInput_ = engine::Ref<AeroplaneUserControl4Axis>(input);
    }
    // There are three outcomes: a set spawn point moves the aircraft, an empty one leaves it in
    // place without tutorial links, and no spawn field at all leads to the tutorial branch.
    if (const ObjectRef* spawnField = spawnPointOf(A)) {
        if (const ObjectRef& spawn = *spawnField) {
            aircraft.transform().setPosition(spawn->transform().position());
            aircraft.transform().setRotation(spawn->transform().rotation());
        }
    } else if (auto* tutorial = aircraft.getComponent<GamePlayingtutorial>()) {
        // An aircraft without a spawn point stays where the scene put it and flies the tutorial.
        tutorial->AnimAircraft = AnimAircraft;
        tutorial->Animcamera = Animcamera;
    }
    return &aircraft;
}

void LevelRun::activateMainCamera(int A) {
    // The previous currentcam is replaced without being switched off, so a caller that changes
    // cameras must hide the old one itself.
    currentcam = familyMainCamera(A);
    show(currentcam, true);
}

GameObject* LevelRun::applyStickers(GameObject& aircraft) {
    // Holders in child order: left wing, right wing, tail.
    const int chosen[3] = {Keys::leftwing(), Keys::rightwing(), Keys::tailsticker()};
    const auto& holders = aircraft.children();
    GameObject* last = nullptr;
    // Stops at three holders or at the last child, whichever comes first, so further children of
    // the aircraft are never touched.
    for (int i = 0; i < 3 && i < static_cast<int>(holders.size()); ++i) {
        const int k = chosen[i];
        GameObject* holder = holders[static_cast<size_t>(i)];
        // A negative or too large choice skips only that holder: with two stickers, 0 and 1 are
        // valid and 2 leaves the holder unchanged.
        if (k < 0 || k >= static_cast<int>(holder->children().size())) continue;
        GameObject* sticker = holder->children()[static_cast<size_t>(k)];
        sticker->setActive(true);
        last = sticker;
    }
    // This is the tail sticker only if one was applied; otherwise it is the right or left wing's,
    // or null when no choice was valid.
    return last;
}

void LevelRun::findTaggedSounds() {
    // Besides finding the sounds, this step keeps the screen on while the level runs.
    engine::Device::current().keepScreenOn(true);
    CPS = levelrun::audioOfTag(tags::CPS);
    Notification = levelrun::audioOfTag(tags::Noti);
    HitRun = levelrun::audioOfTag(tags::LandingSound);
}

void LevelRun::applySoundSetting() {
    // Only ever pauses; turning the sound on again relies on resetTimeAndAudio() having run
    // earlier.
    if (Keys::Sound() != 1) engine::AudioListener::setPause(true);
}

void LevelRun::findLevelController() {
    LCOBj = GameObject::findObjectOfType<LevelController>();
}

void LevelRun::findWindows(bool pauseWindowByTag) {
    MissionCompWindow = GameObject::findWithTag(tags::MC);
    FailWindow = GameObject::findWithTag(tags::Fail);
    // When the mode passes false, PauseWindow keeps the reference it already has.
    if (pauseWindowByTag) PauseWindow = GameObject::findWithTag(tags::Pause);
    CockCamera = GameObject::findWithTag(tags::CockCamera);
    // The cockpit camera is hidden only after its reference is stored, since ChangeCAmera and
    // setFarClip() belong to later steps.
    show(CockCamera, false);
}

void LevelRun::wireCameraButton() {
    if (GameObject* cam = GameObject::findWithTag(tags::Cambtn))
        listen(cam->getComponent<engine::Button>(), &LevelRun::ChangeCAmera);
}

void LevelRun::wireDropButton() {
    if (!DropButton) return;
    // FireFightee and Goods must be set before this step. If both are set the water drop wins; if
    // neither is, the button gets no action but is still hidden.
    if (FireFightee)
        listen(DropButton.get(), &LevelRun::DropWater);
    else if (Goods)
        listen(DropButton.get(), &LevelRun::DropGoods);
    DropButton->gameObject().setActive(false);
}

void LevelRun::hideTaskNotices() {
    CollectWater = GameObject::findWithTag(tags::CWater);
    waterCollected = GameObject::findWithTag(tags::WaterC);
    show(CollectWater, false);
    show(waterCollected, false);
}

void LevelRun::wireWindowButtons(const WindowButtons& b) {
    // A level object of this mode placed in another mode's scene leaves those buttons alone.
    if (engine::Runtime::current().scenes().activeScene().buildIndex != sceneNumber()) return;
    // Buttons a mode leaves unset are skipped, because listen() returns on null.
    auto bind = [this](const ButtonRef& button, void (LevelRun::*op)()) { listen(button.get(), op); };
    bind(b.next, &LevelRun::Next);
    bind(b.skip, &LevelRun::Skip);
    bind(b.completeRestart, &LevelRun::restart);
    bind(b.failRestart, &LevelRun::restart);
    bind(b.pauseRestart, &LevelRun::restart);
    bind(b.pauseMenu, &LevelRun::PauseMenu);
    bind(b.finishMenu, &LevelRun::FinishMenu);
    bind(b.failMenu, &LevelRun::FailMenu);
    bind(b.pause, &LevelRun::Pause);
    bind(b.resume, &LevelRun::PauseRes);
}

// Works on the stored references, so findWindows() has to come first.
void LevelRun::hideWindows() {
    show(MissionCompWindow, false);
    show(FailWindow, false);
    show(PauseWindow, false);
}

void LevelRun::findTaskObjects(bool waterEmitterTaken) {
    if (FireFightee) {
        // With the argument false the emitter is not looked up and waterEmitter stays as it was.
        if (waterEmitterTaken)
            waterEmitter = GameObject::findWithTag(tags::Water);
        else
            engine::Log::info("waterrrread");
    } else if (Goods) {
        GoodsOBJ = GameObject::findWithTag(tags::Goods);
        // Hidden once found; later steps reach the goods through GoodsOBJ.
        show(GoodsOBJ, false);
    }
}

void LevelRun::setFarClip() {
    // CockCamera is filled by findWindows(), so that must run first or only MainCamera gets the
    // 3000 far plane. The two-fan and airliner cameras keep their own setting.
    for (const ObjectRef* cameraObject : {&MainCamera, &CockCamera})
        if (*cameraObject)
            if (auto* cam = (*cameraObject)->getComponent<engine::Camera>()) cam->setFarClipPlane(3000.0f);
}

void LevelRun::showLevelNumber(int level) {
    // The labels show the one-based number, not the stored index, so the first level of a mode
    // reads 1.
    const std::string shown = std::to_string(shownNumber(level));
    if (levelText) levelText->setText(shown);
    if (levelTextComp) levelTextComp->setText(shown);
}

// Only writes the two stored flags; no banner is hidden by this call itself.
void LevelRun::writeBannerHideKeys() {
    Keys::setRecBannerHideDB(1);
    Keys::setBannerHideDB(1);
}
