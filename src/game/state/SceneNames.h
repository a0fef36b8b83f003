#pragma once
// The tags and object names the game looks up in a scene, spelled once. The game's rules find
// and compare them; the scene builders give them. A name written here and in a builder by hand
// would drift apart silently: a renamed tag leaves a lookup finding nothing.
namespace tags {

// The player's aircraft and what the cameras follow.
inline constexpr const char* Player = "Player";
inline constexpr const char* CAMOBJ = "CAMOBJ";

// Cameras.
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* MainCamera2 = "MainCamera2";
inline constexpr const char* CockCamera = "CockCamera";
inline constexpr const char* WingCamera = "WingCamera";
inline constexpr const char* newnewcam = "newnewcam";
inline constexpr const char* MaineCamera = "MaineCamera"; // the race intro's camera

// Canvases, windows and controls of a level scene.
inline constexpr const char* NCanvas = "NCanvas"; // the flying controls
inline constexpr const char* hd = "hd";           // the finish layer
inline constexpr const char* HUDPANEL = "HUDPANEL";
inline constexpr const char* MC = "MC"; // mission-complete window
inline constexpr const char* Fail = "Fail";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* Power = "Power"; // the throttle slider
inline constexpr const char* Cambtn = "Cambtn";
inline constexpr const char* Speed = "Speed";
inline constexpr const char* Alti = "Alti";
inline constexpr const char* skipbtn = "skipbtn";
inline constexpr const char* Time = "Time";         // the countdown display
inline constexpr const char* TimeText = "TimeText"; // and its text
inline constexpr const char* CWater = "CWater";     // "collect water" notice
inline constexpr const char* WaterC = "WaterC";     // "water collected" notice

// Sounds.
inline constexpr const char* CPS = "CPS"; // checkpoint
inline constexpr const char* Noti = "Noti";
inline constexpr const char* LandingSound = "LandingSound";
inline constexpr const char* LGS = "LGS"; // landing gear

// Landscape and level objects.
inline constexpr const char* LandingRunWay = "LandingRunWay";
inline constexpr const char* Hurdles = "Hurdles";
inline constexpr const char* Respawn = "Respawn";
inline constexpr const char* Water = "Water"; // the water emitter of a water task
inline constexpr const char* Goods = "Goods";

// Trigger volumes the aircraft reacts to (a level table's zone kinds).
inline constexpr const char* collidewithanim = "collidewithanim";
inline constexpr const char* lookat = "lookat";
inline constexpr const char* levelcomplete = "levelcomplete";
inline constexpr const char* Z_Down = "Z_Down";
inline constexpr const char* LN = "LN";
inline constexpr const char* KSPRAY = "KSPRAY";
inline constexpr const char* OffBoolValue = "OffBoolValue";
inline constexpr const char* Collider = "Collider";
inline constexpr const char* Collider111 = "Collider111";
inline constexpr const char* OffLandButton = "OffLandButton";
inline constexpr const char* checkpoint = "checkpoint";
inline constexpr const char* checkforAi = "checkforAi";
inline constexpr const char* completelvl = "completelvl";
inline constexpr const char* WaterIns = "WaterIns";
inline constexpr const char* ClickGear = "ClickGear";
inline constexpr const char* ClickGeardown = "ClickGeardown";
inline constexpr const char* autogeardown = "autogeardown";
inline constexpr const char* fireon = "fireon";
inline constexpr const char* steady = "steady";
inline constexpr const char* updowntag = "updowntag";
inline constexpr const char* lftright = "lftright";
inline constexpr const char* waterpresureeffect = "waterpresureeffect";
inline constexpr const char* showcutscene = "showcutscene";
// Auto-flying aircraft, cut-scenes and the fire truck.
inline constexpr const char* AutoflyingTrig = "AutoflyingTrig";
inline constexpr const char* PlaneCrash = "PlaneCrash";
inline constexpr const char* TruckWheelAnim = "TruckWheelAnim";
// The rescue landing cut-scene and its aircraft.
inline constexpr const char* activeanim = "activeanim";
inline constexpr const char* activeplane = "activeplane";
// Route followers (race opponents and traffic).
inline constexpr const char* traffic = "traffic"; // a route follower's own body
inline constexpr const char* completeleveltrigger = "completeleveltrigger";
inline constexpr const char* endingpoint = "endingpoint";
inline constexpr const char* et = "et";
inline constexpr const char* fastagain = "fastagain";
inline constexpr const char* failing = "failing";
inline constexpr const char* speedfastbtnonn = "speedfastbtnonn";

// The rescue scene's drop button.
inline constexpr const char* Drop = "Drop";

} // namespace tags

namespace objectnames {

// Checkpoints with a task: the drop point and the water pick-up.
inline constexpr const char* Drop = "Drop";
inline constexpr const char* NW = "NW";
// The route volume that gives a career level its engine problem.
inline constexpr const char* EngineFailure = "EngineFailure";
// The extra landing spot of a spot-landing level.
inline constexpr const char* Spot = "Spot";
// An obstacle that also stops the creatures.
inline constexpr const char* hurdles = "hurdles";
// The level objects whose manager runs the water and the goods task.
inline constexpr const char* Level7 = "Level7";
inline constexpr const char* Level8 = "Level8";
// Aircraft parts and cameras found by name.
inline constexpr const char* SmokePoint = "SmokePoint";
inline constexpr const char* Wings = "Wings";
inline constexpr const char* BoeingCamera = "BoeingCamera";
inline constexpr const char* rewpanel = "rewpanel";

} // namespace objectnames
