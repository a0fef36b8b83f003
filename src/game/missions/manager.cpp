#include "game/missions/manager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
// The advertising manager is its own subsystem; a build without it runs the levels ad-free.
#if __has_include("game/ads/AdsCallerManager.h")
#include "game/ads/AdsCallerManager.h"
#define SKYHOP_HAVE_ADS 1
#endif
#include "game/flight/AeroplaneController.h"
#include "game/missions/GamePlayingtutorial.h"
#include "game/missions/LevelController.h"
#include "game/state/Keys.h"
#include "game/state/StoredNumbers.h"

using engine::GameObject;
using engine::Time;

engine::Ref<manager> manager::instance;

namespace {

constexpr int kLastLevel = state::kCareerLevels.last;
constexpr int kCareerScene = state::kCareerScene;
constexpr int kMenuScene = state::kMenuScene;
constexpr float kFastForward = 1.7f;

void show(const engine::Ref<GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

bool isRainLevel(int level) {
    static constexpr int kRainLevels[] = {4, 5, 7, 9, 10, 12, 18, 21, 24};
    return std::find(std::begin(kRainLevels), std::end(kRainLevels), level) != std::end(kRainLevels);
}

template <class T> const T* entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

void setCanvasDrawn(std::string_view tag, bool drawn) {
    if (GameObject* g = GameObject::findWithTag(tag))
        if (auto* canvas = g->getComponent<engine::Canvas>()) canvas->enabled = drawn;
}

void setBoxColliderEnabled(std::string_view tag, bool on) {
    if (GameObject* g = GameObject::findWithTag(tag))
        if (auto* box = g->getComponent<engine::BoxCollider>()) box->enabled = on;
}

engine::AudioSource* audioOfTag(std::string_view tag) {
    GameObject* g = GameObject::findWithTag(tag);
    return g ? g->getComponent<engine::AudioSource>() : nullptr;
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

engine::Ref<AdsCallerManager> findAdsManager() {
#ifdef SKYHOP_HAVE_ADS
    return GameObject::findObjectOfType<AdsCallerManager>();
#else
    return {};
#endif
}

// Without the advertising manager (a level scene opened directly) a forward does nothing.
template <class Op> void forward(const engine::Ref<AdsCallerManager>& ads, Op op) {
#ifdef SKYHOP_HAVE_ADS
    if (ads) op(*ads);
#else
    (void)ads;
    (void)op;
#endif
}

// Buttons hold the manager weakly: a press after the level object is gone does nothing.
void listen(engine::Button* button, manager& m, void (manager::*op)()) {
    if (!button) return;
    button->onClick.addListener([self = engine::Ref<manager>(&m), op] {
        if (self) (self.get()->*op)();
    });
}

void setFarClip(const engine::Ref<GameObject>& cameraObject, float far) {
    if (!cameraObject) return;
    if (auto* cam = cameraObject->getComponent<engine::Camera>()) cam->setFarClipPlane(far);
}

} // namespace

std::string manager::timeText(float secondsLeft, int& minutesOut, int& secondsOut) {
    // Past zero the display stays at 00:00 rather than showing a negative count.
    int t = secondsLeft > 0.0f ? static_cast<int>(secondsLeft) : 0;
    minutesOut = t / 60;
    secondsOut = t % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutesOut, secondsOut);
    return buf;
}

int manager::modePage(int n) {
    if (n <= 9) return 0;
    if (n <= 14) return 1;
    if (n <= 19) return 2;
    if (n <= 25) return 3;
    return -1;
}

// ---- aircraft families --------------------------------------------------------------------

namespace {

// What the stored aircraft number selects. Aircraft 9 (and any number outside 1 to 8) has no
// row: it stays where the scene put it and gets no camera, effect or animation from here.
struct FamilyRow {
    manager::ObjectRef manager::*spawn;
    manager::ObjectRef manager::*camera;
    manager::ObjectRef manager::*effect;
    engine::Ref<engine::Animator> manager::*start;
    manager::ObjectRef manager::*gearCamera; // and the camera it swaps with
    manager::ObjectRef manager::*gearSwap;
    manager::ObjectRef manager::*cloud;
};

using M = manager;
// clang-format off
const FamilyRow kFamilies[8] = {
    {&M::spawnpointplane1, &M::MainCamera, &M::SEFoker, &M::roatationcameraplane1,
     &M::Gearupanimationcamera1, &M::MainCamera, &M::cloud1},
    {&M::spawnpointplane1, &M::MainCamera, &M::SEFoker, &M::roatationcameraplane2,
     &M::Gearupanimationcamera2, &M::MainCameratwofan, &M::cloud2},
    {&M::spawnpointplane1, &M::MainCamera, &M::SEFoker, &M::roatationcameraplane3,
     &M::Gearupanimationcamera3, &M::MainCameraboeing, &M::cloud3},
    {&M::spawnpointplane1, &M::MainCamera, &M::SEFoker, &M::roatationcameraplane4,
     &M::Gearupanimationcamera4, &M::MainCameraboeing, &M::cloud4},
    {&M::spawnpointplane2, &M::MainCameratwofan, &M::SETwoFan, &M::roatationcameraplane5,
     nullptr, nullptr, nullptr},
    {&M::spawnpointplane3and4, &M::MainCameraboeing, &M::SEBoeing, &M::roatationcameraplane6,
     nullptr, nullptr, nullptr},
    {&M::spawnpointplane3and4, &M::MainCameraboeing, &M::SEBoeing, &M::roatationcameraplane7,
     &M::Gearupanimationcamera7, &M::MainCameraboeing, nullptr},
    {&M::spawnpointplane4and5and6and7and8, &M::MainCamera, &M::SEFoker, &M::roatationcameraplane8,
     nullptr, nullptr, nullptr},
};
// clang-format on

template <class T> T familyColumn(const manager& m, int aircraft, T manager::*FamilyRow::*column) {
    if (aircraft < 1 || aircraft > 8) return {};
    T manager::*field = kFamilies[aircraft - 1].*column;
    return field ? m.*field : T{};
}

} // namespace

manager::ObjectRef manager::familySpawnPoint(int a) const {
    return familyColumn(*this, a, &FamilyRow::spawn);
}
manager::ObjectRef manager::familyMainCamera(int a) const {
    return familyColumn(*this, a, &FamilyRow::camera);
}
manager::ObjectRef manager::familySpeedEffect(int a) const {
    return familyColumn(*this, a, &FamilyRow::effect);
}
engine::Ref<engine::Animator> manager::familyStartAnimation(int a) const {
    return familyColumn(*this, a, &FamilyRow::start);
}
manager::ObjectRef manager::familyGearCamera(int a) const {
    return familyColumn(*this, a, &FamilyRow::gearCamera);
}
manager::ObjectRef manager::familyGearSwapCamera(int a) const {
    return familyColumn(*this, a, &FamilyRow::gearSwap);
}
manager::ObjectRef manager::familyCloud(int a) const {
    return familyColumn(*this, a, &FamilyRow::cloud);
}

engine::Slider* manager::throttleSlider() const {
    return Throtle ? Throtle->getComponentInChildren<engine::Slider>(true) : nullptr;
}

// ---- creation and start -------------------------------------------------------------------

void manager::onAwake() {
    const int L = Keys::WhichLevel();

    if (const std::string* name = entry(LevelNames, L); name && !name->empty()) {
        auto& scenes = engine::Runtime::current().scenes();
        if (scenes.hasScene(*name))
            scenes.loadSceneAsync(*name, engine::LoadSceneMode::Additive);
        else
            engine::Log::error(
                engine::Log::cat("manager: no landscape scene named \"", *name, "\" for level ", L));
    } else {
        engine::Log::error(engine::Log::cat("manager: no landscape name for level ", L));
    }

    if (auto* p = entry(Lvlspawnpointplane1, L)) spawnpointplane1 = *p;
    if (auto* p = entry(Lvlspawnpointplane2, L)) spawnpointplane2 = *p;
    if (auto* p = entry(Lvlspawnpointplane3and4, L)) spawnpointplane3and4 = *p;
    if (auto* p = entry(Lvlspawnpointplane4and5and6and7and8, L)) spawnpointplane4and5and6and7and8 = *p;

    AdsCallerManagerScript = findAdsManager();
    if (AdsCallerManagerScript && Keys::FirstTimeAd() == 0) {
        Keys::setPauseAdCallDB(1);
        Keys::setFirstTimeAd(1);
    }
}

void manager::onStart() {
    const int L = Keys::WhichLevel();
    const int A = Keys::currentplane();

    instance = this;
    HideBanner_Func();
    rectbannerhide();

    if (L == 4) landinglvl = false;

    Time::setTimeScale(1.0f);
    show(loadingscreen, true);
    invoke("Loading", 3.0f, [this] { Loading(); });

    if (Keys::modedb() == 0) {
        if (isRainLevel(L)) {
            show(Rain, true);
            landinglvl = false;
        } else {
            show(Rain, false);
        }
        show(familyCloud(A), false);
    }

    IsAlreadyPaused = false;
    chooseSky(L);

    Time::setTimeScale(1.0f);
    Keys::setNext(0);
    engine::AudioListener::setPause(false);

    // The chosen aircraft at its family's spawn point; aircraft 9 stays where the scene put it.
    const ObjectRef* plane = entry(planes, A);
    if (plane && *plane) {
        GameObject& aircraft = **plane;
        aircraft.setActive(true);
        if (ObjectRef spawn = familySpawnPoint(A)) {
            aircraft.transform().setPosition(spawn->transform().position());
            aircraft.transform().setRotation(spawn->transform().rotation());
        } else if (A < 1 || A > 8) {
            if (auto* tutorial = aircraft.getComponent<GamePlayingtutorial>()) {
                tutorial->AnimAircraft = AnimAircraft;
                tutorial->Animcamera = Animcamera;
            }
        }
    } else {
        engine::Log::error(engine::Log::cat("manager: no aircraft object for aircraft number ", A));
    }

    currentcam = familyMainCamera(A);
    show(currentcam, true);

    if (A >= 1 && A <= 9 && plane && *plane) applyStickers(**plane);

    engine::Device::current().keepScreenOn(true);

    // What every career level scene carries, found by tag.
    CPS = audioOfTag("CPS");
    Notification = audioOfTag("Noti");
    HitRun = audioOfTag("LandingSound");
    if (Keys::Sound() != 1) engine::AudioListener::setPause(true);
    LCOBj = GameObject::findObjectOfType<LevelController>();
    MissionCompWindow = GameObject::findWithTag("MC");
    FailWindow = GameObject::findWithTag("Fail");
    PauseWindow = GameObject::findWithTag("Pause");
    CockCamera = GameObject::findWithTag("CockCamera");
    show(CockCamera, false);

    if (GameObject* cam = GameObject::findWithTag("Cambtn"))
        listen(cam->getComponent<engine::Button>(), *this, &manager::ChangeCAmera);
    if (DropButton) {
        if (FireFightee)
            listen(DropButton.get(), *this, &manager::DropWater);
        else if (Goods)
            listen(DropButton.get(), *this, &manager::DropGoods);
        DropButton->gameObject().setActive(false);
    }
    CollectWater = GameObject::findWithTag("CWater");
    waterCollected = GameObject::findWithTag("WaterC");
    show(CollectWater, false);
    show(waterCollected, false);

    // A level object of this mode placed in another mode's scene leaves those buttons alone.
    if (engine::Runtime::current().scenes().activeScene().buildIndex == kCareerScene) wireButtons();

    show(MissionCompWindow, false);
    show(FailWindow, false);
    show(PauseWindow, false);
    if (FireFightee) {
        waterEmitter = GameObject::findWithTag("Water");
    } else if (Goods) {
        GoodsOBJ = GameObject::findWithTag("Goods");
        show(GoodsOBJ, false);
    }

    setFarClip(MainCamera, 3000.0f);
    setFarClip(CockCamera, 3000.0f);

    const std::string shown = std::to_string(static_cast<int64_t>(L) + 1);
    if (levelText) levelText->setText(shown);
    if (levelTextComp) levelTextComp->setText(shown);

    Keys::setRecBannerHideDB(1);
    Keys::setBannerHideDB(1);
}

void manager::chooseSky(int level) {
    using Sky = std::shared_ptr<engine::Material> manager::*;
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

void manager::applyStickers(GameObject& aircraft) {
    // Holders in child order: left wing, right wing, tail.
    const int chosen[3] = {Keys::leftwing(), Keys::rightwing(), Keys::tailsticker()};
    const auto& holders = aircraft.children();
    for (int i = 0; i < 3 && i < static_cast<int>(holders.size()); ++i) {
        const int k = chosen[i];
        GameObject* holder = holders[static_cast<size_t>(i)];
        if (k < 0 || k >= static_cast<int>(holder->children().size())) continue;
        GameObject* sticker = holder->children()[static_cast<size_t>(k)];
        sticker->setActive(true);
        tempchildsaver = sticker;
    }
}

void manager::wireButtons() {
    auto bind = [this](const engine::Ref<engine::Button>& button, void (manager::*op)()) {
        listen(button.get(), *this, op);
    };
    bind(CNext, &manager::Next);
    bind(CSkip, &manager::Skip);
    bind(CRestart, &manager::restart);
    bind(FRestart, &manager::restart);
    bind(PRestart, &manager::restart);
    bind(PMenu, &manager::PauseMenu);
    bind(CMenu, &manager::FinishMenu);
    bind(FMenu, &manager::FailMenu);
    bind(Pausebtn, &manager::Pause);
    bind(PResume, &manager::PauseRes);
}

// ---- frame --------------------------------------------------------------------------------

void manager::onUpdate() {
    if (checker) Time::setTimeScale(kFastForward);

    stagetime += Time::deltaTime();
    int m = 0, s = 0;
    if (stagetimetext) stagetimetext->setText(timeText(stagetime, m, s));

    if (Timer && !TimeStopper) {
        TimerValue -= Time::deltaTime();
        const std::string shown = timeText(TimerValue, minutes, seconds);
        if (TimeText) TimeText->setText(shown);
        if (TimerValue <= 0.0f) {
            show(NormanlCanvas, false);
            show(UICanvas, true);
            if (chekrewpanel) {
                show(rewpanel, true);
                chekrewpanel = false;
            }
            engine::AudioListener::setPause(true);
            invoke("Time0", 1.5f, [this] { Time0(); });
            TimeStopper = true;
        } else if (minutes == 0 && seconds < 15) {
            if (TimeText && TimeText->color() != engine::Color::red())
                TimeText->setColor(engine::Color::red());
        }
    }

    if (startForce && PlaneRigidbody && ForcePoint)
        PlaneRigidbody->addForceAtPosition(engine::Vector3(0.0f, -0.02f, 0.1f),
                                           ForcePoint->transform().localPosition(), engine::ForceMode::Force);
}

void manager::onLateUpdate() {
    if (IsAlreadyPaused) Time::setTimeScale(0.0f);
    if (isad) rectbannerhide();
}

void manager::onApplicationPause(bool paused) {
    if (paused)
        Time::setTimeScale(0.0f);
    else
        Time::setTimeScale(IsAlreadyPaused ? 0.0f : 1.0f);
}

void manager::onDisable() {
    cancelInvoke();
    stopAllRoutines();
}

// ---- operations called by the aircraft ----------------------------------------------------

void manager::CheckPointHandler(engine::Ref<engine::Rigidbody>) {
    play(CPS);
}
void manager::NotificationFunc() {
    play(Notification);
}
void manager::LandingSound() {
    play(HitRun);
}
void manager::LandingSoundFunc() {
    islanded = true;
}
void manager::LandUP() {
    islanded = false;
}
void manager::LandedOnSpot() {
    islanded = true;
    InArea = true;
}
void manager::allothercameraoffDestroy() {
    show(CockCamera, false);
}

void manager::Fail() {
    // A level ends once: no fail window over the completion, and one per failure.
    if (completed || failedOnce) return;
    failedOnce = true;
    Keys::setLvlFailedAdCallDB(1);
    show(NormanlCanvas, false);
    show(UICanvas, true);
    show(FailWindow, true);
    engine::AudioListener::setPause(true);
    invoke("Time0", 1.5f, [this] { Time0(); });
    ShowBanner_Func();
    IsAlreadyPaused = true;
    rectbannerShow();
    ShowInterstitial();
}

void manager::Failed() {
    failedOnce = false;
    Time::setTimeScale(1.0f);
    Keys::setLvlFailedAdCallDB(1);
    cancelInvoke("Time0");
    TimeStopper = false;
    show(PauseWindow, false);
    // The fail window goes too, or it would reappear with the next window on the UI layer.
    show(FailWindow, false);
    show(NormanlCanvas, true);
    show(UICanvas, false);
    engine::AudioListener::setPause(false);
    IsAlreadyPaused = false;
}

void manager::MissonComp() {
    // Several finish paths can report the same completion; it pays and unlocks once, and not
    // over an open fail window.
    if (completed || failedOnce) return;
    completed = true;
    const int L = Keys::WhichLevel();
    setCanvasDrawn("hd", false);
    if (L == kLastLevel) {
        if (CNext) CNext->enabled = false;
        show(nextselector, false);
        show(NextDisabled, true);
    }
    Keys::setStarMode1(L);
    Keys::setLvlCompleteAdCallDB(1);
    if (LCOBj) LCOBj->completead();
    show(NormanlCanvas, false);
    show(UICanvas, true);
    show(MissionCompWindow, true);
    engine::AudioListener::setPause(true);
    Keys::setUnlockKey(state::addHeld(L, 1), 1);
    ShowBanner_Func();
    rectbannerShow();
    ShowInterstitial();
    invoke("Time0", 1.5f, [this] { Time0(); });
    IsAlreadyPaused = true;
}

void manager::lvlcompleteHandler(engine::Ref<engine::Rigidbody> body) {
    // The finish is reached: a countdown running out during the finish sequence would freeze
    // the game before the completion it waits for.
    TimeStopper = true;
    if (LCOBj) LCOBj->FiniSound();
    show(MainCamera, false);
    show(finishviewcamera, true);
    if (GameObject* player = GameObject::findWithTag("Player"))
        if (auto* tween = player->getComponent<engine::TweenAnimation>()) tween->enabled = true;
    invoke("MissonComp", 5.0f, [this] { MissonComp(); });
    invoke("rigidOff", 5.0f, [this] { rigidOff(); });
    Plane2 = body;
    setCanvasDrawn("NCanvas", false);
    setCanvasDrawn("hd", true);
}

void manager::rigidOff() {
    if (Plane2) Plane2->setIsKinematic(true);
}

void manager::AnimCam() {
    TimeStopper = true; // the drop is made; the countdown no longer matters
    show(MainCamera, false);
    show(CockCamera, false);
    show(AnimCamera, true);
    invoke("MissonComp", 3.0f, [this] { MissonComp(); });
}

void manager::calculatepostion(bool opponentFinished) {
    if (opponentFinished) {
        ++counter;
        return;
    }
    if (counter > 0) Fail();
}

// ---- advertising forwards -----------------------------------------------------------------

void manager::HideBanner_Func() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.HideTopBanner(); });
}
void manager::rectbannerhide() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.HideRectangularBanner(); });
}
void manager::ShowBanner_Func() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowTopBanner(); });
}
void manager::rectbannerShow() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowRectangularBanner(); });
}
void manager::ShowInterstitial() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowInterstitial(); });
}
void manager::ShowStaticInterstitial() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowStaticInterstitial(); });
}

// ---- water and goods ----------------------------------------------------------------------

void manager::OnDropButton() {
    if (DropButton) DropButton->gameObject().setActive(true);
}

void manager::DropWater() {
    if (!DropArea || !DropOneTime) return;
    invoke("AnimCam", 4.0f, [this] { AnimCam(); });
    DropOneTime = false;
}

void manager::WaterAidKit() {
    if (gameObject().name() != "Level7") return;
    show(waterKit, true);
    if (DropButton) DropButton->gameObject().setActive(false);
    DropArea = true;
    DropWater();
}

void manager::DropGoods() {
    if (!DropArea || !DropOneTime) return;
    show(GoodsOBJ, true);
    DropOneTime = false;
    invoke("AnimCam", 5.0f, [this] { AnimCam(); });
    if (DropButton) DropButton->gameObject().setActive(false);
    if (gameObject().name() == "Level8") show(waterKit, true);
}

void manager::CollectWaterFunc() {
    show(CollectWater, true);
    invoke("CollectWaterFuncOFF", 5.0f, [this] { CollectWaterFuncOFF(); });
}
void manager::CollectedWaterFunc() {
    show(waterCollected, true);
    invoke("CollectedWaterFuncOFF", 5.0f, [this] { CollectedWaterFuncOFF(); });
}
void manager::CollectWaterFuncOFF() {
    show(CollectWater, false);
}
void manager::CollectedWaterFuncOFF() {
    show(waterCollected, false);
}

// ---- start of play, pause -----------------------------------------------------------------

void manager::Loading() {
    show(loadingscreen, false);
    rectbannerhide();
}

void manager::letsplay() {
    if (LCOBj) LCOBj->AllAudioListernerOn();
    StartBtn_Click();
    if (CamTarget_1) CamTarget_1->enabled = true;
    show(Left, false);
    show(Right, false);
    show(Mountain, false);
}

void manager::StartBtn_Click() {
    Time::setTimeScale(1.0f);
    if (auto anim = familyStartAnimation(Keys::currentplane())) anim->enabled = true;
    const int L = Keys::WhichLevel();
    if (L == 0 || L == 1) invoke("ThrotleAuto", 8.5f, [this] { ThrotleAuto(); });
}

void manager::ThrotleAuto() {
    if (engine::Slider* s = throttleSlider()) s->setValue(1.0f);
    show(TutorialObj, false);
}

void manager::Pause() {
    Time::setTimeScale(0.0001f);
    Keys::setPauseAdCallDB(1);
    Keys::setDB(1);
    show(NormanlCanvas, false);
    show(UICanvas, true);
    show(PauseWindow, true);
    engine::AudioListener::setPause(true);
    ShowBanner_Func();
    rectbannerShow();
    ShowStaticInterstitial();
    TimeStopper = true;
    IsAlreadyPaused = true;
}

void manager::PauseRes() {
    cancelInvoke("Time0");
    TimeStopper = false;
    show(PauseWindow, false);
    show(NormanlCanvas, true);
    engine::AudioListener::setPause(false);
    HideBanner_Func();
    rectbannerhide();
    IsAlreadyPaused = false;
    engine::Slider* s = throttleSlider();
    Time::setTimeScale(s && s->value() == 1.0f && checker ? kFastForward : 1.0f);
}

void manager::Time0() {
    Time::setTimeScale(0.0f);
}
void manager::Mute() {
    engine::AudioListener::setPause(true);
}
void manager::OffFailure() {
    show(FailureIns, false);
}

// ---- leaving the level --------------------------------------------------------------------

void manager::leaveTo(int sceneNumber, bool async) {
    auto& scenes = engine::Runtime::current().scenes();
    if (async)
        scenes.loadSceneAsync(sceneNumber);
    else
        scenes.loadScene(sceneNumber);
}

void manager::restart() {
    show(loadingscreen, true);
    IsAlreadyPaused = false;
    HideBanner_Func();
    rectbannerhide();
    leaveTo(kCareerScene, false);
}

namespace {
// The level a move-on goes to. Past the last career level there is no level object to run,
// so the player replays the last one instead of landing in an empty scene.
int nextLevelIndex(int L) {
    if (L >= kLastLevel) {
        engine::Log::warning(
            engine::Log::cat("manager: no career level after ", L, "; staying on ", kLastLevel));
        return kLastLevel;
    }
    return L + 1;
}
void writeMode(int n) {
    const int page = manager::modePage(n);
    if (page >= 0) Keys::setMode(page);
}
} // namespace

void manager::Next() {
    HideBanner_Func();
    rectbannerhide();
    show(loadingscreen, true);
    Keys::setrespawnvalue(0);
    Keys::setrespawnvalue1(0);
    IsAlreadyPaused = false;
    const int n = nextLevelIndex(Keys::WhichLevel());
    Keys::setWhichLevel(n);
    writeMode(n);
    Keys::setNext(1);
    leaveTo(kCareerScene, true);
    Keys::setCurrentLevelNumber(n);
}

void manager::Skip() {
    show(loadingscreen, true);
    IsAlreadyPaused = false;
    const int L = Keys::WhichLevel();
    Keys::setUnlockKey(state::addHeld(L, 1), 1);
    const int n = nextLevelIndex(L);
    Keys::setWhichLevel(n);
    writeMode(n);
    Keys::setNext(1);
    HideBanner_Func();
    rectbannerhide();
    leaveTo(kCareerScene, false);
}

void manager::FinishMenu() {
    isad = true;
    cancelInvoke("Time0");
    Time::setTimeScale(1.0f);
    show(loadingscreen, true);
    Keys::setCurrentLevelNumber(Keys::WhichLevel());
    leaveTo(kMenuScene, true);
    Keys::setmainmenubtnactive(1);
}

void manager::FailMenu() {
    cancelInvoke("Time0");
    Time::setTimeScale(1.0f);
    show(loadingscreen, true);
    HideBanner_Func();
    rectbannerhide();
    IsAlreadyPaused = false;
    leaveTo(kMenuScene, true);
    Keys::setmainmenubtnactive(1);
}

void manager::PauseMenu() {
    FailMenu();
}

void manager::menufunc() {
    leaveTo(kMenuScene, true);
    HideBanner_Func();
    rectbannerhide();
}

// ---- fast-forward, cameras ----------------------------------------------------------------

void manager::Speed_Up() {
    show(familySpeedEffect(Keys::currentplane()), true);
    Time::setTimeScale(kFastForward);
    show(SpeedDown, true);
    show(SpeedUp, false);
    checker = true;
}

void manager::Speed_Down() {
    checker = false;
    show(familySpeedEffect(Keys::currentplane()), false);
    Time::setTimeScale(1.0f);
    show(SpeedUp, true);
    show(SpeedDown, false);
}

void manager::SliderSpeedchangebtn() {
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

void manager::ChangeCAmera() {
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

void manager::tyresupanimationcameraon() {
    const int A = Keys::currentplane();
    if (ObjectRef gear = familyGearCamera(A)) {
        gear->setActive(true);
        show(familyGearSwapCamera(A), false);
    }
    invoke("tyresupanimationcameraoff", 2.0f, [this] { tyresupanimationcameraoff(); });
}

void manager::tyresupanimationcameraoff() {
    const int A = Keys::currentplane();
    if (ObjectRef gear = familyGearCamera(A)) {
        gear->setActive(false);
        show(familyGearSwapCamera(A), true);
    }
}

// ---- engine problem, landing choice -------------------------------------------------------

void manager::EngineProblem() {
    if (!oneTime) return;
    startForce = true;
    if (Smoke && SmokePoint) {
        if (GameObject* smoke = Smoke(ParentOBj.get())) {
            const engine::Vector3 at = SmokePoint->transform().localPosition();
            smoke->transform().setPosition(at);
            smoke->transform().setRotation(engine::Quaternion::identity());
            if (ParentOBj) smoke->setParent(ParentOBj.get(), true);
            smoke->transform().setLocalPosition(at);
            SmokeObj = smoke;
        }
    }
    show(FailureIns, true);
    invoke("OffFailure", 15.0f, [this] { OffFailure(); });
    play(FailureBeep);
    show(Landhere, true);
    Timer = true;
    show(time, true);
    oneTime = false;
}

void manager::manuallandings() {
    Time::setTimeScale(1.0f);
    setBoxColliderEnabled("lookat", false);
    IsAlreadyPaused = false;
    engine::AudioListener::setPause(false);
    show(NormanlCanvas, true);
}

void manager::AutomaticLandings() {
    Time::setTimeScale(1.0f);
    if (AeroplaneController::instance) AeroplaneController::instance->automaticlandings();
    setBoxColliderEnabled("levelcomplete", true);
    IsAlreadyPaused = false;
    engine::AudioListener::setPause(false);
}

// ---- tutorial hints -----------------------------------------------------------------------

void manager::steadyfun() {
    show(steady, true);
}
void manager::lftrightfun() {
    show(lftright, true);
}
void manager::updownfun() {
    show(updowntag, true);
}
void manager::steadyfunfalse() {
    show(steady, false);
}
void manager::lftrightfunfalse() {
    show(lftright, false);
}
void manager::updownfunfalse() {
    show(updowntag, false);
}

void manager::LandingdTutorial() {
    startRoutine(landingTutorial());
}

engine::Routine manager::landingTutorial() {
    show(upanimturtl, true);
    co_await engine::seconds(15.0f);
    show(upanimturtl, false);
}
