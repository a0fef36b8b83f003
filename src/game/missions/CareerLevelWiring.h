#pragma once
// The scene objects every career level object's manager is wired to, and the one place that
// says which goes into which field. The career scene builder and the tests' small career scene
// both describe their objects here, so a new field of the manager is wired once for both.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/missions/manager.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Material;
class Text;
} // namespace engine

struct CareerLevelWiring {
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ButtonRef = engine::Ref<engine::Button>;
    using TextRef = engine::Ref<engine::Text>;
    using Sky = std::shared_ptr<engine::Material>;

    // Level data by level index.
    std::vector<std::string> LevelNames;
    std::vector<ObjectRef> Lvlspawnpointplane1, Lvlspawnpointplane2, Lvlspawnpointplane3and4,
        Lvlspawnpointplane4and5and6and7and8;

    // Aircraft and their start-animation controllers by aircraft number (entry 0 unused).
    std::vector<ObjectRef> planes;
    std::vector<engine::Ref<engine::Animator>> startAnimations;
    ObjectRef AnimAircraft, Animcamera;

    // Sky and weather.
    ObjectRef Rain, cloud1, cloud2, cloud3, cloud4;
    Sky skyboxlevel1, skyboxlevel2, skyboxlevel3, skyboxlevel6, skyboxlevel8, skyboxlevel9, skyboxlevel11,
        skyboxlevel12, skyboxdark;

    // Cameras.
    ObjectRef MainCamera, MainCameratwofan, MainCameraboeing, finishviewcamera, AnimCamera;
    ObjectRef Gearupanimationcamera1, Gearupanimationcamera2, Gearupanimationcamera3, Gearupanimationcamera4,
        Gearupanimationcamera7;
    engine::Ref<engine::Animator> CamTarget_1;

    // Screens.
    ObjectRef loadingscreen, NormanlCanvas, UICanvas, rewpanel, Adsbreakss, time, Left, Right, Mountain;
    TextRef TimeText, stagetimetext, levelText, levelTextComp;

    // Buttons.
    ButtonRef CRestart, CMenu, CNext, CSkip, PRestart, PMenu, PResume, FRestart, FMenu, Pausebtn, DropButton;
    ObjectRef NextDisabled, nextselector, gearupobjM1, geardownobjM1;

    // Speed.
    ObjectRef Throtle, SpeedUp, SpeedDown, SEFoker, SETwoFan, SEBoeing;

    // Engine problem (the aircraft's own points are set when its level starts).
    manager::Template Smoke;
    ObjectRef SmokePoint, ParentOBj, FailureIns, Landhere;
    engine::Ref<engine::AudioSource> FailureBeep;

    // Tutorial and task objects.
    ObjectRef TutorialObj, upanimturtl, steady, lftright, updowntag, waterKit;

    // Sets every field above on `m`; the level's own flags are left as they are.
    void apply(manager& m) const;
};
