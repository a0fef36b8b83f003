/*
 * Builds the pieces that level scenes share and links them by reference. buildFleet makes the
 * flown aircraft and the cameras, and the LevelFleet it returns feeds wireShared and waitOn, so it
 * has to run before them. buildModeLevels creates a level object for each slot, registers it with
 * the LevelController and returns the landscape names and spawn points by slot. The HUD mostly
 * serves as a source of references, though watchInput and wireInput also add components to its
 * objects.
 */
#include "content/career/LevelSceneParts.h"

#include "content/aircraft/AircraftBuilder.h"
#include "content/career/FlyingKeys.h"
#include "content/career/HintStack.h"
#include "content/career/RainCurtain.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTableLoader.h"
#include "content/levels/LevelTable.h"
#include "content/props/SceneEffects.h"
#include "content/props/WeatherSprites.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/cameras/CameraFarScript.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/flight/WheelContactRelay.h"
#include "game/missions/LevelController.h"
#include "game/missions/levelrun/LevelRun.h"
#include "game/state/Keys.h"
#include "game/state/LevelIndex.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// The plane must already carry an AeroplaneController and a PA46, and the HUD must have its
// FailSkip button: all three are used here without a check.
void wireToHud(GameObject& plane, const CareerHud& h, const Ref<engine::AudioSource>& boom) {
    auto* ctl = plane.getComponent<AeroplaneController>();
    ctl->Buttonimage = h.Buttonimage;
    ctl->imageanim = h.imageanim;
    ctl->skipbotn = h.FailSkip->gameObject().ref();
    ctl->skipbotninternal = h.skipbotninternal;
    ctl->stars = h.stars;
    ctl->startxt = h.startxt;
    ctl->Pointer1 = h.Pointer1;
    ctl->Pointer2 = h.Pointer2;
    ctl->tutofingeranimation = h.tutofingeranimation;
    ctl->Explosion = makeExplosion;
    ctl->Explosionsound = boom;
    auto* gear = plane.getComponent<PA46>();
    gear->gearUp = h.gearUp;
    gear->gearDown = h.gearDown;
}

} // namespace

// When the stored number is not an aircraft number, every plane entry stays empty and flown stays
// 0, but the cameras are still built, so callers get a complete LevelFleet either way.
LevelFleet LevelSceneParts::buildFleet(const CareerHud& hud) {
    LevelFleet fleet;
    // The extra entry lets an aircraft number index the list directly, with no minus one.
    // cameraInfo has the same size, so one number fits both lists.
    fleet.planes.resize(state::kLastAircraft + 1);
    std::vector<CareerCameras::Aircraft> cameraInfo(fleet.planes.size());
    auto& boom = sceneSound("ExplosionSound", nullptr, engine::AudioClip::explosion());
    const int a = Keys::currentplane();
    if (state::isAircraftNumber(a)) {
        BuiltAircraft parts = AircraftBuilder::build(a);
        parts.root->setActive(false);
        parts.root->addComponent<WheelContactRelay>();
        auto& start = parts.root->addComponent<engine::Animator>();
        start.enabled = false;
        wireToHud(*parts.root, hud, Ref<engine::AudioSource>(&boom));
        fleet.planes[static_cast<size_t>(a)] = parts.root->ref();
        // Only the flown aircraft's entry is filled in; the others keep their default values when
        // the whole list goes to the camera builder.
        cameraInfo[static_cast<size_t>(a)] = {parts.cameraAnchor, parts.size, parts.seat};
        fleet.flown = a;
    }
    fleet.cams = CareerCameras::build(cameraInfo);
    return fleet;
}

void LevelSceneParts::levelSounds() {
    sceneSound("CheckpointSound", tags::CPS, engine::AudioClip::chime());
    sceneSound("NotificationSound", tags::Noti, engine::AudioClip::beep());
    sceneSound("TouchdownSound", tags::LandingSound, engine::AudioClip::tone("touchdown", 120.0f, 0.4f));
}

LevelController& LevelSceneParts::levelController(const CareerHud& h) {
    GameObject& controllerObj = GameObject::create("LevelController");
    auto& controller = controllerObj.addComponent<LevelController>();
    // This source starts without a clip. The briefings are made per level and collected in
    // controller.conver by buildModeLevels.
    controller.talk = Ref<engine::AudioSource>(&sceneSound("Briefing", nullptr, nullptr));
    controller.victory =
        Ref<engine::AudioSource>(&sceneSound("Victory", nullptr, engine::AudioClip::victoryJingle()));
    controller.PauseTxt = h.PauseTxt;
    controller.FailTxt = h.FailTxt;
    controller.ComTxt = h.ComTxt;
    controller.CRTEXT = h.CRTEXT;
    controller.NoAdsAvailableMsgBox = h.NoAdsAvailableMsgBox;
    return controller;
}

// The length and seed matter only for the stored level; the other levels ignore both and get 0.1 s
// of silence, so each level still has a clip in its place.
std::shared_ptr<engine::AudioClip> LevelSceneParts::briefing(bool stored, float seconds, uint32_t seed) {
    return stored ? engine::AudioClip::briefingVoice(seconds, seed)
                  : engine::AudioClip::silence("briefing", 0.1f);
}

void LevelSceneParts::takeFlags(LevelRun& m, const LevelEntry& entry) {
    m.Timer = entry.flags.Timer;
    m.TimerValue = entry.flags.TimerValue;
    m.FireFightee = entry.flags.FireFightee;
    m.Goods = entry.flags.Goods;
    m.SpotLanding = entry.flags.SpotLanding;
    m.landinglvl = entry.flags.landinglvl;
}

void LevelSceneParts::wireShared(LevelRun& m, const CareerHud& h, const LevelFleet& fleet) {
    m.planes = fleet.planes;
    const CareerCameras& c = fleet.cams;
    m.MainCamera = c.MainCamera;
    m.MainCameratwofan = c.MainCameratwofan;
    m.MainCameraboeing = c.MainCameraboeing;
    m.finishviewcamera = c.finishviewcamera;
    m.AnimCamera = c.AnimCamera;
    m.Gearupanimationcamera1 = c.Gearupanimationcamera1;
    m.Gearupanimationcamera2 = c.Gearupanimationcamera2;
    m.Gearupanimationcamera3 = c.Gearupanimationcamera3;
    m.Gearupanimationcamera4 = c.Gearupanimationcamera4;
    m.CamTarget_1 = c.CamTarget_1;
    // Pointers to the eight separately named fields let the loop below pick one by number:
    // aircraft 3 fills starts[2], which is roatationcameraplane3.
    Ref<engine::Animator>* starts[8] = {&m.roatationcameraplane1, &m.roatationcameraplane2,
                                        &m.roatationcameraplane3, &m.roatationcameraplane4,
                                        &m.roatationcameraplane5, &m.roatationcameraplane6,
                                        &m.roatationcameraplane7, &m.roatationcameraplane8};
    // Reads entries 1 to 8 without a bounds check, so the list needs at least nine entries. With a
    // fleet from buildFleet at most one is filled, and the other animator fields are left as they
    // were.
    for (int a = 1; a <= 8; ++a)
        if (fleet.planes[static_cast<size_t>(a)])
            *starts[a - 1] = fleet.planes[static_cast<size_t>(a)]->getComponent<engine::Animator>();

    m.loadingscreen = h.loadingscreen;
    m.NormanlCanvas = h.NormanlCanvas;
    m.UICanvas = h.UICanvas;
    m.rewpanel = h.rewpanel;
    m.levelText = h.levelText;
    m.levelTextComp = h.levelTextComp;
    m.Left = h.Left;
    m.Right = h.Right;
    m.Mountain = h.Mountain;
    m.Pausebtn = h.Pausebtn;
    m.NextDisabled = h.NextDisabled;
    m.nextselector = h.nextselector;
    m.Throtle = h.Throtle;
    m.SpeedUp = h.SpeedUp;
    m.SpeedDown = h.SpeedDown;
    m.TutorialObj = h.TutorialObj;
    m.upanimturtl = h.upanimturtl;
    m.steady = h.steady;
    m.lftright = h.lftright;
    m.updowntag = h.updowntag;
    m.waterKit = h.waterKit;
}

// Moves the aircraft without activating it. Numbers outside the list and empty entries are
// skipped, so a caller may name aircraft that were not built.
void LevelSceneParts::waitOn(const LevelFleet& fleet, std::initializer_list<int> numbers,
                             const Ref<GameObject>& spawn) {
    // Slots whose level was not built have empty spawn points; the aircraft then keeps its place.
    if (!spawn) return;
    const engine::Transform& at = spawn->transform();
    for (int a : numbers)
        if (a >= 0 && a < static_cast<int>(fleet.planes.size()))
            if (const Ref<GameObject>& plane = fleet.planes[static_cast<size_t>(a)]) {
                plane->transform().setPosition(at.position());
                plane->transform().setRotation(at.rotation());
            }
}

Ref<GameObject> LevelSceneParts::simpleRain(const RainLook& look) {
    GameObject& rain = GameObject::create("Rain");
    GameObject& drops = GameObject::create("Drops", &rain);
    // The box is 1 unit thin along its local z. The quarter turn about x makes that side vertical
    // and lays the two wide sides level.
    drops.transform().setLocalRotation(engine::Quaternion::euler(90, 0, 0));
    auto& ps = drops.addComponent<engine::ParticleSystem>();
    ps.setShape(engine::ParticleShape::Box);
    ps.setShapeBoxSize({look.box, look.box, 1.0f});
    ps.setStartColor(look.color);
    WeatherSprites::drawAsStreaks(ps);
    // At the default look a streak covers 40 * 1.6 = 64 units in its lifetime, so speed and
    // lifetime together decide how far the rain reaches.
    ps.setStartSpeed(look.speed);
    ps.setStartLifetime(look.lifetime);
    ps.setEmissionRate(look.rate);
    // The default look keeps about 900 * 1.6 = 1440 streaks alive, which fits under this cap. A
    // look with a higher rate or longer lifetime can reach it and thin the rain.
    ps.setMaxParticles(1600);
    // Streaks already falling stay on their own paths when the emitter moves, instead of being
    // dragged along with it.
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    rain.addComponent<RainCurtain>();
    rain.setActive(false);
    return rain.ref();
}

// The fields have to be set before the watcher's onStart, which applies the touch controls, the
// hint line and the wordings at once.
HudInputWatch& LevelSceneParts::watchInput(const CareerHud& h, std::vector<HudInputWatch::Wording> wordings) {
    auto& input = h.NormanlCanvas->addComponent<HudInputWatch>();
    input.touchControls = h.touchControls;
    input.inputHint = h.inputHint;
    input.coins = h.hudCoins;
    input.touchOnly = {h.tuto, h.tuto1, h.tuto2};
    input.wordings = std::move(wordings);
    return input;
}

HudInputWatch::Wording LevelSceneParts::takeOffWording(const CareerHud& h) {
    // The order follows the fields of Wording: hint box, keys, touch, pad. Swapping two strings
    // would show one input's words to a player using another.
    return {h.TutorialObj, "Hold Shift (or R) for full power and take off",
            "Push the power slider up to take off",
            "Hold the right trigger (RT) for full power and take off"};
}

void LevelSceneParts::wireInput(const CareerHud& h, std::vector<HudInputWatch::Wording> wordings) {
    watchInput(h, std::move(wordings));
    // HintStack moves the children of the object it sits on, so it belongs on the hints'
    // container.
    if (h.hints) h.hints->addComponent<HintStack>();
    // FlyingKeys finds its buttons by name among all game objects, so it needs no HUD references.
    GameObject::create("FlyingKeys").addComponent<FlyingKeys>();
}

// Takes the cameras' addresses so that one loop can test each reference and skip the empty ones.
// The AnimCamera and the gear-up animation cameras are not in this list.
void LevelSceneParts::farClipCameras(const CareerCameras& cams) {
    for (const auto* cam : {&cams.MainCamera, &cams.MainCameratwofan, &cams.MainCameraboeing,
                            &cams.CockCamera, &cams.finishviewcamera})
        if (*cam) (*cam)->addComponent<CameraFarScript>();
}

// Each slot goes as far as its data allows: object, controller entries and manager always, name
// and flags when the table has its row, the world only for the stored slot. addManager must be
// set; takeRow and buildStored may be empty.
ModeLevelSlots LevelSceneParts::buildModeLevels(LevelController& controller, const LevelTableResult& loaded,
                                                const std::string& table, const ModeLevels& levels) {
    const auto n = static_cast<size_t>(levels.count);
    ModeLevelSlots out{std::vector<std::string>(n), std::vector<Ref<GameObject>>(n),
                       std::vector<Ref<GameObject>>(n), std::vector<Ref<GameObject>>(n)};
    for (int slot = 0; slot < levels.count; ++slot) {
        const int index = levels.firstLevel + slot;
        // A table that failed to load counts as having no rows, so the level objects are still
        // made, under names such as "Level1" for slot 0.
        const LevelEntry* entry = loaded.ok() ? loaded.table->find(index) : nullptr;
        GameObject& level = GameObject::create(entry ? entry->name : "Level" + std::to_string(slot + 1));
        level.setActive(false);
        // These lists grow together before any continue, so a slot without a row cannot shift the
        // levels after it.
        controller.LevelIns.push_back(level.ref());
        controller.Level.push_back(level.ref());
        // For slot 4 the length is briefingSeconds + 4 % 3, one second over the base, and the seed
        // is briefingSeed + 4.
        controller.conver.push_back(briefing(slot == levels.storedSlot,
                                             levels.briefingSeconds + static_cast<float>(slot % 3),
                                             levels.briefingSeed + static_cast<uint32_t>(slot)));
        // The entry is null when the row is missing, so addManager has to accept that.
        LevelRun& m = levels.addManager(level, entry);
        if (!entry) {
            engine::Log::error(engine::Log::cat(levels.mode, ": no level ", index, " in ", table));
            continue;
        }
        out.names[static_cast<size_t>(slot)] = entry->landscape;
        takeFlags(m, *entry);
        // Runs after the shared flags, so a mode can override them from the same row.
        if (levels.takeRow) levels.takeRow(m, *entry);
        // Only the stored level can start in this load of the scene (the next level loads it
        // again), so only it is built into the world.
        if (slot != levels.storedSlot) continue;

        std::shared_ptr<const LandscapeLayout> layout = LandscapeLibrary::layout(entry->landscape);
        if (!layout) {
            engine::Log::error(engine::Log::cat(levels.mode, ": level ", index, ": no landscape named \"",
                                                entry->landscape, "\""));
            // The level keeps its object, manager and landscape name, but its spawn points stay
            // empty.
            continue;
        }
        BuiltLevel built = LevelBuilder::build(*entry, *layout, &level);
        out.sp1[static_cast<size_t>(slot)] = built.spawnpointplane1;
        out.sp2[static_cast<size_t>(slot)] = built.spawnpointplane2;
        out.sp34[static_cast<size_t>(slot)] = built.spawnpointplane3and4;
        // Comes last, so the callback finds the manager's flags set and the world built.
        if (levels.buildStored) levels.buildStored(level, m, *entry, layout, built);
    }
    return out;
}

} // namespace content
