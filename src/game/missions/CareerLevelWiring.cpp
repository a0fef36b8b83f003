/*
 * Copies one set of scene references into the manager of a career level, field by field. Fields
 * carry the same name on both sides except the start animations, which go from a list indexed by
 * aircraft number into eight separate fields. Each assignment overwrites, so a reference left
 * empty here also empties the manager's field.
 */
#include "game/missions/CareerLevelWiring.h"

#include "engine/anim/Animator.h"

void CareerLevelWiring::apply(manager& m) const {
    // As apply is const, the lists are copied and not moved out, so the same wiring can serve the
    // next level's manager.
    m.LevelNames = LevelNames;
    m.Lvlspawnpointplane1 = Lvlspawnpointplane1;
    m.Lvlspawnpointplane2 = Lvlspawnpointplane2;
    m.Lvlspawnpointplane3and4 = Lvlspawnpointplane3and4;
    m.Lvlspawnpointplane4and5and6and7and8 = Lvlspawnpointplane4and5and6and7and8;

    // The unused entry 0 goes along, because the list is read with the aircraft number as index;
    // Level::kk does so.
    m.planes = planes;
    // Pointers to the eight fields let the loop below fill them like an array.
    engine::Ref<engine::Animator>* starts[8] = {&m.roatationcameraplane1, &m.roatationcameraplane2,
                                                &m.roatationcameraplane3, &m.roatationcameraplane4,
                                                &m.roatationcameraplane5, &m.roatationcameraplane6,
                                                &m.roatationcameraplane7, &m.roatationcameraplane8};
    // The source counts from 1 and the pointer array from 0: aircraft 3 reads startAnimations[3]
    // and writes through starts[2]. A list that is too short gives empty references: with 6
    // entries, aircraft 6, 7 and 8 get none.
    for (size_t a = 1; a <= 8; ++a)
        *starts[a - 1] = a < startAnimations.size() ? startAnimations[a] : engine::Ref<engine::Animator>{};
    m.AnimAircraft = AnimAircraft;
    m.Animcamera = Animcamera;

    m.Rain = Rain;
    m.cloud1 = cloud1;
    m.cloud2 = cloud2;
    m.cloud3 = cloud3;
    m.cloud4 = cloud4;
    // The skies are shared pointers, so the managers wired from here refer to the same materials,
    // and changing one changes it for all of them.
    m.skyboxlevel1 = skyboxlevel1;
    m.skyboxlevel2 = skyboxlevel2;
    m.skyboxlevel3 = skyboxlevel3;
    m.skyboxlevel6 = skyboxlevel6;
    m.skyboxlevel8 = skyboxlevel8;
    m.skyboxlevel9 = skyboxlevel9;
    m.skyboxlevel11 = skyboxlevel11;
    m.skyboxlevel12 = skyboxlevel12;
    m.skyboxdark = skyboxdark;

    m.MainCamera = MainCamera;
    m.MainCameratwofan = MainCameratwofan;
    m.MainCameraboeing = MainCameraboeing;
    m.finishviewcamera = finishviewcamera;
    m.AnimCamera = AnimCamera;
    m.Gearupanimationcamera1 = Gearupanimationcamera1;
    m.Gearupanimationcamera2 = Gearupanimationcamera2;
    m.Gearupanimationcamera3 = Gearupanimationcamera3;
    m.Gearupanimationcamera4 = Gearupanimationcamera4;
    m.Gearupanimationcamera7 = Gearupanimationcamera7;
    m.CamTarget_1 = CamTarget_1;

    m.loadingscreen = loadingscreen;
    m.NormanlCanvas = NormanlCanvas;
    m.UICanvas = UICanvas;
    m.rewpanel = rewpanel;
    m.Adsbreakss = Adsbreakss;
    m.time = time;
    m.Left = Left;
    m.Right = Right;
    m.Mountain = Mountain;
    m.TimeText = TimeText;
    m.stagetimetext = stagetimetext;
    m.levelText = levelText;
    m.levelTextComp = levelTextComp;

    m.CRestart = CRestart;
    m.CMenu = CMenu;
    m.CNext = CNext;
    m.CSkip = CSkip;
    m.PRestart = PRestart;
    m.PMenu = PMenu;
    m.PResume = PResume;
    m.FRestart = FRestart;
    m.FMenu = FMenu;
    m.Pausebtn = Pausebtn;
    m.DropButton = DropButton;
    m.NextDisabled = NextDisabled;
    m.nextselector = nextselector;
    m.gearupobjM1 = gearupobjM1;
    m.geardownobjM1 = geardownobjM1;

    m.Throtle = Throtle;
    m.SpeedUp = SpeedUp;
    m.SpeedDown = SpeedDown;
    m.SEFoker = SEFoker;
    m.SETwoFan = SETwoFan;
    m.SEBoeing = SEBoeing;

    // Calling apply after a level has set its own engine points would put the ones held here back.
    m.Smoke = Smoke;
    m.SmokePoint = SmokePoint;
    m.ParentOBj = ParentOBj;
    m.FailureIns = FailureIns;
    m.Landhere = Landhere;
    m.FailureBeep = FailureBeep;

    m.TutorialObj = TutorialObj;
    m.upanimturtl = upanimturtl;
    m.steady = steady;
    m.lftright = lftright;
    m.updowntag = updowntag;
    m.waterKit = waterKit;
}
