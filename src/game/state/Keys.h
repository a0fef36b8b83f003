#pragma once
// Typed access to every preference key the game remembers. Each key has a reader named after
// the key and a writer named set<Key>: Keys::WhichLevel(), Keys::setWhichLevel(3). Values are
// the stored 32-bit integers as they are (readers decide whether they test for exactly 1 or for
// "not 0"); an absent key reads 0. Keys whose name is a number (the unlock keys) and the
// numbered families ("Plane2".."Plane9") are built from their index.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "game/state/LevelIndex.h"

#define SKYHOP_PREF_KEY(Name)                                                                                \
    static constexpr std::string_view k##Name = #Name;                                                       \
    static int32_t Name() {                                                                                  \
        return engine::Prefs::getInt(k##Name);                                                               \
    }                                                                                                        \
    static void set##Name(int32_t v) {                                                                       \
        engine::Prefs::setInt(k##Name, v);                                                                   \
    }

class Keys {
  public:
    // Start-up and consent.
    SKYHOP_PREF_KEY(FTStart)
    SKYHOP_PREF_KEY(policyshow)
    SKYHOP_PREF_KEY(load)
    SKYHOP_PREF_KEY(planesss)

    // First-run markers of the menu.
    SKYHOP_PREF_KEY(Oncetimeon)
    SKYHOP_PREF_KEY(FT)

    // Coins and aircraft.
    SKYHOP_PREF_KEY(TotalScore)
    SKYHOP_PREF_KEY(currentplane)

    // Progress.
    SKYHOP_PREF_KEY(StarMode1)
    SKYHOP_PREF_KEY(StarMode2)
    SKYHOP_PREF_KEY(StarMode3)
    SKYHOP_PREF_KEY(racemodelockremove)
    SKYHOP_PREF_KEY(rescuemodelockremove)

    // Customisation.
    SKYHOP_PREF_KEY(tailsticker)
    SKYHOP_PREF_KEY(leftwing)
    SKYHOP_PREF_KEY(rightwing)
    SKYHOP_PREF_KEY(Wing)
    SKYHOP_PREF_KEY(currentplayer)

    // Settings.
    SKYHOP_PREF_KEY(Sound)
    SKYHOP_PREF_KEY(Vib)
    SKYHOP_PREF_KEY(joysticktiltcontrol)

    // Hand-over between the menu and the level scenes.
    SKYHOP_PREF_KEY(modedb)
    SKYHOP_PREF_KEY(WhichLevel)
    SKYHOP_PREF_KEY(RWhichLevel)
    SKYHOP_PREF_KEY(RescueLevels)
    SKYHOP_PREF_KEY(respawnvalue)
    SKYHOP_PREF_KEY(Next)
    SKYHOP_PREF_KEY(Mode)

    // Advertising flags.
    SKYHOP_PREF_KEY(FirstTimeAd)
    SKYHOP_PREF_KEY(PauseAdCallDB)
    SKYHOP_PREF_KEY(LvlCompleteAdCallDB)
    SKYHOP_PREF_KEY(LvlFailedAdCallDB)
    SKYHOP_PREF_KEY(RewardAdCallDB)
    SKYHOP_PREF_KEY(RewardWacthed)
    SKYHOP_PREF_KEY(PServicesDB)

    // Keys that only one subsystem reads and writes (level managers, rewards, advertising).
    SKYHOP_PREF_KEY(RecBannerHideDB)
    SKYHOP_PREF_KEY(BannerHideDB)
    SKYHOP_PREF_KEY(DB)
    SKYHOP_PREF_KEY(CurrentLevelNumber)
    SKYHOP_PREF_KEY(respawnvalue1)
    SKYHOP_PREF_KEY(mainmenubtnactive)
    SKYHOP_PREF_KEY(RateUs_Counter)
    SKYHOP_PREF_KEY(HideBann)
    SKYHOP_PREF_KEY(npa)
    SKYHOP_PREF_KEY(LowerDvc)
    SKYHOP_PREF_KEY(LoadAdCallDB)
    SKYHOP_PREF_KEY(CashDB)
    SKYHOP_PREF_KEY(RewardWatch)

    // Unlock key of a level index: the key named by its decimal text ("7", "26"); 1 means the
    // level with that index is unlocked. Completing level k writes setUnlockKey(k + 1, 1).
    static std::string unlockKeyName(int32_t levelIndex) { return std::to_string(levelIndex); }
    static int32_t UnlockKey(int32_t levelIndex) { return engine::Prefs::getInt(unlockKeyName(levelIndex)); }
    static void setUnlockKey(int32_t levelIndex, int32_t v) {
        engine::Prefs::setInt(unlockKeyName(levelIndex), v);
    }

    // Ownership keys "Plane2".."Plane9". Other aircraft numbers name no key: they read 0 and
    // writing them is refused with a log line.
    static std::string planeKeyName(int32_t aircraft);
    static int32_t Plane(int32_t aircraft);
    static void setPlane(int32_t aircraft, int32_t v);

    // The mode stored in "modedb"; a stored value that names no mode reads as none, and every
    // reader then does what it does outside the three modes.
    static std::optional<state::GameMode> gameMode() {
        state::GameMode m{};
        if (!state::modeFromStored(modedb(), m)) return std::nullopt;
        return m;
    }
    static bool inMode(state::GameMode m) { return gameMode() == m; }
    static void setGameMode(state::GameMode m) { setmodedb(static_cast<int32_t>(m)); }

    // The key that holds the selected level of a mode ("WhichLevel", "RWhichLevel",
    // "RescueLevels").
    static std::string_view selectedLevelKey(state::GameMode m);

    // Meanings the readers share.
    static bool levelUnlocked(int32_t levelIndex); // first level of each mode is always open
    static bool aircraftOwned(int32_t aircraft);   // 1 always; 2..9 when "PlaneN" is not 0
};

#undef SKYHOP_PREF_KEY
