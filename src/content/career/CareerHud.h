#pragma once
// The career scene's screens: the flying controls (`NormanlCanvas`), the windows layer
// (`UICanvas`: mission complete, fail, pause, time-out offer), the landing choice, the
// automatic-landing read-out ("hd"), the start screen and the loading screen. Every level
// object's manager is wired to these same objects.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace content {

struct CareerHud {
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ButtonRef = engine::Ref<engine::Button>;
    using TextRef = engine::Ref<engine::Text>;

    ObjectRef NormanlCanvas, UICanvas, loadingscreen, startScreen, Left, Right, Mountain;
    ObjectRef MissionComplete, FailWindow, PauseWindow, rewpanel, NoAdsAvailableMsgBox, Adsbreakss;
    ObjectRef Buttonimage, hd, imageanim;
    ButtonRef CRestart, CMenu, CNext, CSkip, PRestart, PMenu, PResume, FRestart, FMenu, Pausebtn, DropButton;
    ButtonRef Double, ExtraTime, NoThanks, Manual, Automatic, Play, FailSkip;
    ObjectRef NextDisabled, nextselector, skipbotninternal;
    ObjectRef gearUp, gearDown, Pointer1, Pointer2, tutofingeranimation, stars, startxt;
    ObjectRef Throtle, SpeedUp, SpeedDown, time;
    engine::Ref<engine::Slider> power;
    TextRef TimeText, stagetimetext, levelText, levelTextComp, PauseTxt, FailTxt, ComTxt, CRTEXT;
    ObjectRef TutorialObj, upanimturtl, steady, lftright, updowntag, waterKit, FailureIns, Landhere;
    ObjectRef CollectWater, waterCollected;
    // Control-scheme objects for the scheme switcher.
    ObjectRef ButtonCanvas, joystick, tiltControls, tuto, tuto1, tuto2;
    ObjectRef schemeButtons, schemeJoystick, schemeTilt;
    // Guidance and input: the touch controls' group, the keys' one-line hint, the hints' stack,
    // the checkpoint pointer, the boundary warning, the start screen's objective line.
    ObjectRef touchControls, hints, pointer, boundary, powerFinger, fireNotice;
    ObjectRef lifeCard;    // the landscape's "fly with care" card, shown once the flight begins
    ObjectRef thunderVeil; // the lightning's white flash, under everything else on the HUD
    TextRef inputHint, hudCoins, failReason, objective;
    TextRef aircraftName, levelFacts; // the start screen's cards

    static CareerHud build();
};

} // namespace content
