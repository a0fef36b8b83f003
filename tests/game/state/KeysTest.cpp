/*
 * Pins down the preference keys that store the game's progress and settings, together with the
 * level numbering built on them. A table pairs each plain key with its reader and writer, and the
 * other tests cover the keys made from a number: level unlocks and aircraft ownership. The last
 * test ties each stored game mode to its level range, scene and selected-level key. Each test
 * creates its own runtime before it touches the preferences, and the raw Prefs calls check the
 * accessors from outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"
#include "game/state/LevelIndex.h"

using engine::Prefs;

namespace {

// The accessors are held as plain function pointers, so one loop can run over all of them.
struct KeyCase {
    const char* key;
    int32_t (*read)();
    void (*write)(int32_t);
};

// Builds the key text and both function names from one word, so KEY_CASE(load) gives "load",
// Keys::load and Keys::setload. An accessor must therefore be named exactly like its key.
#define KEY_CASE(Name)                                                                                       \
    KeyCase {                                                                                                \
#Name, &Keys::Name, &Keys::set##Name                                                                 \
    }

// The order matters only in that the test writes and reads in the same sequence. A new plain
// accessor needs a row here to be covered.
const std::vector<KeyCase> kEveryKey = {
    KEY_CASE(FTStart),
    KEY_CASE(policyshow),
    KEY_CASE(load),
    KEY_CASE(planesss),
    KEY_CASE(Oncetimeon),
    KEY_CASE(FT),
    KEY_CASE(TotalScore),
    KEY_CASE(currentplane),
    KEY_CASE(StarMode1),
    KEY_CASE(StarMode2),
    KEY_CASE(StarMode3),
    KEY_CASE(racemodelockremove),
    KEY_CASE(rescuemodelockremove),
    KEY_CASE(tailsticker),
    KEY_CASE(leftwing),
    KEY_CASE(rightwing),
    KEY_CASE(Wing),
    KEY_CASE(currentplayer),
    KEY_CASE(Sound),
    KEY_CASE(Vib),
    KEY_CASE(joysticktiltcontrol),
    KEY_CASE(modedb),
    KEY_CASE(WhichLevel),
    KEY_CASE(RWhichLevel),
    KEY_CASE(RescueLevels),
    KEY_CASE(respawnvalue),
    KEY_CASE(Next),
    KEY_CASE(Mode),
    KEY_CASE(FirstTimeAd),
    KEY_CASE(PauseAdCallDB),
    KEY_CASE(LvlCompleteAdCallDB),
    KEY_CASE(LvlFailedAdCallDB),
    KEY_CASE(RewardAdCallDB),
    KEY_CASE(RewardWacthed),
    KEY_CASE(PServicesDB),
    KEY_CASE(RecBannerHideDB),
    KEY_CASE(BannerHideDB),
    KEY_CASE(DB),
    KEY_CASE(CurrentLevelNumber),
    KEY_CASE(respawnvalue1),
    KEY_CASE(mainmenubtnactive),
    KEY_CASE(RateUs_Counter),
    KEY_CASE(HideBann),
    KEY_CASE(npa),
    KEY_CASE(LowerDvc),
    KEY_CASE(LoadAdCallDB),
    KEY_CASE(CashDB),
    KEY_CASE(RewardWatch),
};

} // namespace

// Every accessor reads and writes exactly the key the other scenes use, and nothing else.
TEST(KeysTest, EveryAccessorUsesItsOwnKeyAndReadsZeroWhenAbsent) {
    engine::Runtime rt;
    for (const auto& c : kEveryKey) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), 0);
        // Reading an absent key must give 0 without creating the key.
        EXPECT_FALSE(Prefs::hasKey(c.key));
    }
    // All keys are written before any is read back, each with its own value: FTStart gets 1001,
    // policyshow 1002 and so on. If two accessors shared a key, the later write would overwrite
    // the earlier one and the second loop would find the wrong number.
    int32_t v = 1000;
    for (const auto& c : kEveryKey)
        c.write(++v);
    v = 1000;
    for (const auto& c : kEveryKey) {
        SCOPED_TRACE(c.key);
        ++v;
        EXPECT_EQ(Prefs::getInt(c.key), v);
        EXPECT_EQ(c.read(), v);
    }
    // Values are stored as given, negative ones included.
    Keys::setTotalScore(-5);
    EXPECT_EQ(Prefs::getInt("TotalScore"), -5);
}

TEST(KeysTest, UnlockKeysAreTheDecimalTextOfTheLevelIndex) {
    engine::Runtime rt;
    Keys::setUnlockKey(7, 1);
    Keys::setUnlockKey(26, 1);
    EXPECT_EQ(Prefs::getInt("7"), 1);
    EXPECT_EQ(Prefs::getInt("26"), 1);
    // The key has no leading zero; padding it would make the unlocks unreadable under their real
    // names.
    EXPECT_FALSE(Prefs::hasKey("07"));
    EXPECT_EQ(Keys::UnlockKey(26), 1);
    EXPECT_EQ(Keys::unlockKeyName(36), "36");

    // The first level of each mode is always open; the others need their key at exactly 1.
    struct Case {
        int32_t level;
        bool open;
    };
    // Level 12 has a key, but its value is 2, so it must still count as locked.
    Prefs::setInt("12", 2);
    // Levels 0, 25 and 37 are open with no key stored, being the first of their modes. Levels 7
    // and 26 are open through the keys written above, and 1 and 38 have none.
    for (Case c : {Case{0, true}, Case{25, true}, Case{37, true}, Case{7, true}, Case{26, true},
                   Case{1, false}, Case{12, false}, Case{38, false}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Keys::levelUnlocked(c.level), c.open);
    }
}

TEST(KeysTest, OwnershipKeysExistForAircraftTwoToNine) {
    engine::Runtime rt;
    std::vector<std::string> lines;
    // Collects the log lines of every level, so that accepted writes can be shown to be silent and
    // refused ones to be reported.
    auto old = engine::Log::setSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    Keys::setPlane(3, 1);
    Keys::setPlane(9, 7);
    EXPECT_EQ(Prefs::getInt("Plane3"), 1);
    EXPECT_EQ(Prefs::getInt("Plane9"), 7);
    EXPECT_TRUE(lines.empty());
    Keys::setPlane(1, 1);  // aircraft 1 has no key
    Keys::setPlane(10, 1); // no such aircraft
    engine::Log::setSink(old);
    EXPECT_FALSE(Prefs::hasKey("Plane1"));
    EXPECT_FALSE(Prefs::hasKey("Plane10"));
    // One line for each refused write; neither of them may leave a key behind.
    EXPECT_EQ(lines.size(), 2u);

    // Aircraft 1 is owned from the beginning although it has no key, while 0 and 10 lie outside
    // the range and are never owned.
    EXPECT_TRUE(Keys::aircraftOwned(1));
    EXPECT_TRUE(Keys::aircraftOwned(3));
    EXPECT_TRUE(Keys::aircraftOwned(9)); // any value but 0 owns
    EXPECT_FALSE(Keys::aircraftOwned(2));
    EXPECT_FALSE(Keys::aircraftOwned(0));
    EXPECT_FALSE(Keys::aircraftOwned(10));
}

TEST(KeysTest, ModesMapToTheirLevelRangesScenesAndSelectedLevelKeys) {
    using state::GameMode;
    struct Case {
        int32_t stored;
        int32_t first, last, count, scene;
        const char* key;
    };
    // Both ends of a range belong to it, so the second mode holds 35 - 25 + 1 = 11 levels. Index
    // 36 lies between the second and third ranges and belongs to neither.
    for (Case c : {Case{0, 0, 24, 25, 2, "WhichLevel"}, Case{1, 25, 35, 11, 3, "RWhichLevel"},
                   Case{2, 37, 46, 10, 4, "RescueLevels"}}) {
        SCOPED_TRACE(c.stored);
        GameMode m{};
        // The mode is filled in through the reference, so the checks after it make sense only when
        // the conversion succeeds.
        ASSERT_TRUE(state::modeFromStored(c.stored, m));
        EXPECT_EQ(state::levelRange(m).first, c.first);
        EXPECT_EQ(state::levelRange(m).last, c.last);
        EXPECT_EQ(state::levelRange(m).count(), c.count);
        EXPECT_EQ(state::sceneNumber(m), c.scene);
        EXPECT_EQ(Keys::selectedLevelKey(m), c.key);
    }
    GameMode m{};
    // Stored values just outside 0 to 2 are refused instead of being mapped to a nearby mode.
    EXPECT_FALSE(state::modeFromStored(3, m));
    EXPECT_FALSE(state::modeFromStored(-1, m));
    EXPECT_FALSE(state::kRaceLevels.contains(state::kNoLevelIndex));
    EXPECT_FALSE(state::kRescueLevels.contains(state::kNoLevelIndex));
    EXPECT_EQ(state::kMenuScene, 1);
}
