#pragma once
// The menu scene's controller: its panels and loading overlay, the mode carousel, the three
// level lists with their locks and stars, loading a level, the garage with its purchases and
// free coins, the sticker choices, the settings panel, the quit dialog and the web links.
// Every visit rebuilds what it shows from the preference store.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AdsCallerManager;

class MainMenu : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Objects = std::vector<ObjectRef>;
    using Buttons = std::vector<engine::Ref<engine::Button>>;

    // Class-wide, for the life of the process.
    static float startLoadTime;
    static bool requestonetime;

    Objects setTrueAtStart, setFalseAtStart;
    engine::Ref<AdsCallerManager> AdsCallerManagerScript;
    ObjectRef btt;
    ObjectRef Loading;
    ObjectRef gliters;
    ObjectRef FokerOBJ, TwoFanOBJ, m2jet, BoiengOBJ, germanObj, objp6, objp7, objp8, objp9;
    ObjectRef mainMenu;
    ObjectRef Levels;
    ObjectRef Mode0_Levels, Mode1_Levels, Mode2_Levels, Mode3_Levels, Mode5_Levels;
    ObjectRef Garage;
    engine::Ref<engine::AudioSource> ButtonSound;
    int PlaneValue = 0;
    ObjectRef fokerpower, twofanpower, boiengpower, m2jetpower, power5, power6, power7, power8;
    int modeValue = 1;
    ObjectRef Mode1, Mode2, Mode3, Mode4, Mode5;
    ObjectRef Mode1Tag, Mode2Tag, Mode3Tag, Mode4Tag;
    ObjectRef Mode2Lock, Mode3Lock, Mode4Lock;
    ObjectRef QuitWindow;
    int ReqPlaneValue = 0;
    ObjectRef FlyButton;
    Objects BuyButton; // aircraft 2..9 at elements 0..7
    ObjectRef plane1lock, plane2lock, plane3lock, plane4lock, plane5lock, plane6lock, plane7lock, plane8lock;
    std::vector<int> Prices; // aircraft 2..9 at elements 0..7
    engine::Ref<engine::Text> MainText, LevelText, Garagetext, SettingText, customizationText,
        stickerscustomizationText, MissionText, RaceText, RescueText;
    ObjectRef NotEnoughCoins;
    ObjectRef settingWindow;
    bool sound = false, vib = false;
    Objects locks, locksracemode, RescueLockmode;
    Buttons UnlockRescuemode, ButtonsInterc, ButtonsIntercracemode;
    engine::Ref<engine::Button> Gbtnright, Gbtnleft;
    engine::Ref<engine::Button> Lvlbtnright, Lvlbtnleft;
    ObjectRef tt3, bt3;
    ObjectRef racemodelock, racemodetutofinger, rescuemodelock, rescuemodetutofinger;
    Objects LevelDetails, RaceLevelDetails, RescueLevelDetails;
    Objects Stars, StarsRace, StarsRescue;
    Objects levelshighlighter;
    Objects Selector;
    ObjectRef BoeingNotice, RaceLevelPanel, ModesPanel, BoiengRescueNotice, Rescuelevelpanel, ModesPanelnew;

    // ---- navigation, modes and level selection
    void ButtonSoundFunc();
    void MMbanner();
    void newbannerfunc();
    void rectbannerShow();
    void rectbannerhide();
    void MidLoad();
    void FlyFunc();
    void FlyFuncracemode();
    void RescueFlyMode();
    void LoadingOff();
    void MainWindowON();
    void LoadNow();
    void LoadNowracemode();
    void LoadRescueMode();
    void Garagback2();
    void effects();
    void effectsoff();
    void loadlevel(int i);
    void loadlevelracemode(int i);
    void LoadRescueLevelmode(int i);
    void checkDetails(int n);
    void RaceDetails(int n);
    void RescueDetails(int n);
    void levelSelectore(int n);
    void CheckStars();
    void modeLeft();
    void modeRight();
    void Boeingplanecheck();
    void Boeingplusplanescheck();
    void Play();
    void GarageForward();
    void GarageBack();
    void LevelBack();
    void FinalLoad();
    void QuitFunc();
    void QuitYes();
    void QuitNo();
    void showPrivacyClicked();
    void MoreGames();
    void Down();
    void Up();
    void Downw();
    void Upw();
    void ShowBanner_Func();
    void HideBanner_Func();
    void BannerHide();
    void AdreqBanner();
    void OuterCallStaticInterstitial();
    void mainmenuback() {}

    // ---- garage
    void AllPlaneON();
    void AllPlaneOff();
    void AllPlaneONDirect(int i);
    void Planeleft();
    void Planeright();
    void BuyButtonFunc();
    void NotEnoughCoinsYes();
    void NotEnoughCoinsNO();
    void FreeCash();
    void GiveReward();

    // ---- stickers
    void tailstickerfunction(int no);
    void wingstickerfunctionleft(int no);
    void wingstickerfunctionright(int no);
    void removetail();
    void removewingleft();
    void removewingright();

    // ---- settings
    void settingwindowFunc();
    void SettingBack();
    void SoundFunc();
    void VibRationFunc();
    void NormalButtonsOn();
    void joystickbuttonon();
    void tiltbuttonon();

    // What the first menu start stores, for a level opened without the menu (--level) on an
    // installation whose menu never ran: the "Oncetimeon" and "FT" blocks' stored values.
    static void writeFirstStartValues();

    // The display model of aircraft `n` (1..9), null for other numbers.
    ObjectRef displayModel(int n) const;
    // The web addresses the links open; https only.
    static constexpr const char* kPrivacyPolicyUrl = "https://skyhop.example.org/privacy";
    static constexpr const char* kDeveloperPageUrl = "https://skyhop.example.org/games";
    // The level scene a load asked for, and when (tests and the benchmark read these).
    int requestedScene() const { return requestedScene_; }

  protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

  private:
    void restoreAircraftAndStickers();
    void applyModeUnlocks();
    void applyHandOver();
    void applyFirstRun();
    void applyCarouselLocks();
    void buildLevelLists();
    void applyCarouselRow();
    void setCoinLabels();
    void updateSchemeMarkers();
    void showStickers(int tail, int left, int right);
    void loadLevelScene(int number, int mode);
    int requestedScene_ = -1;
};
