// StaticData: first run, loading, the gold ladder and the price table, including values beyond them.
#include "tests/game/GameFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "game/core/StaticData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace quentest {
namespace {

using engine::Prefs;
using game::StaticData;
using game::StatType;

// Drives the static StaticData members and compares them with what Prefs holds afterwards. Init is
// run on an empty store and then a second time, Load is run over hand-written keys, and AddGold
// and GetUpgradePrice are run over tables of edge values. The state is static, so the table tests
// write the fields or keys they depend on before each call instead of relying on the row before.
// Prices can be read only after Init has filled the table, while AddGold is tested on fields set
// by hand.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class StaticDataTest : public GameFixture {};

TEST_F(StaticDataTest, FirstRunWritesAllNineKeysWithGoldZeroAndLevelsOne) {
    StaticData::Init();
    // The whole store is compared, so an extra key fails the test just as a missing one does. The
    // spelling "HigestLevel" is part of the saved format: changing it in one place only would lose
    // the stored value.
    const std::map<std::string, int32_t> expected = {
        {"GoldCurrent", 0}, {"GoldTotal", 0},         {"PlayerLevel", 1},
        {"HigestLevel", 1}, {"TutorialCompleted", 0}, {"HealthLevel", 1},
        {"EnergyLevel", 1}, {"HungerLevel", 1},       {"WaterLevel", 1}};
    EXPECT_EQ(Prefs::All(), expected);
    EXPECT_TRUE(StaticData::loaded);
    for (StatType stat : {StatType::health, StatType::energy, StatType::hunger, StatType::water}) {
        EXPECT_EQ(StaticData::StatLevels[stat], 1);
        EXPECT_EQ(StaticData::StatUpgradePrices[stat].front(), 200);
        EXPECT_EQ(StaticData::StatUpgradePrices[stat].back(), 1100);
    }
}

TEST_F(StaticDataTest, InitLoadsEverySoundOfTheFolderByNameOnce) {
    StaticData::Init();
    // Counting the files on disk keeps the test valid when a .wav is added to the folder. The
    // iterator does not descend into subfolders, so only files directly in "sound" count.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::PathOf("sound"))) {
        files += entry.path().extension() == ".wav" ? 1 : 0;
    }
    EXPECT_EQ(StaticData::Audio.size(), files);
    for (const char* name : {"event", "get_goins", "BtnDown", "owl_hit"}) {
        ASSERT_TRUE(StaticData::Audio.count(name)) << name;
        EXPECT_EQ(StaticData::Audio[name]->name, name);
    }
    // The store is changed behind the loaded state. If the second Init read it again, GoldCurrent
    // would become 77 instead of keeping the 0 of the first run.
    Prefs::SetInt("GoldCurrent", 77);
    StaticData::Init();
    EXPECT_EQ(StaticData::GoldCurrent, 0) << "a second Init must not load again";
}

TEST_F(StaticDataTest, LoadTakesSavedValuesAndTutorialFlagOnlyForExactlyOne) {
    struct Case {
        int32_t storedFlag;
        bool completed;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        // Each row starts from an empty store, so HealthLevel is absent when Load runs; the check
        // for 0 at the end depends on that.
        Prefs::DeleteAll();
        Prefs::SetInt("GoldCurrent", 345);
        Prefs::SetInt("GoldTotal", 12);
        Prefs::SetInt("PlayerLevel", 7);
        Prefs::SetInt("HigestLevel", 9);
        Prefs::SetInt("TutorialCompleted", c.storedFlag);
        Prefs::SetInt("HungerLevel", 4);
        StaticData::Load();
        EXPECT_EQ(StaticData::GoldCurrent, 345);
        EXPECT_EQ(StaticData::GoldTotal, 12);
        EXPECT_EQ(StaticData::PlayerLevel, 7);
        EXPECT_EQ(StaticData::HigestLevel, 9);
        EXPECT_EQ(StaticData::TutorialCompleted, c.completed) << c.storedFlag;
        EXPECT_EQ(StaticData::StatLevels[StatType::hunger], 4);
        EXPECT_EQ(StaticData::StatLevels[StatType::health], 0) << "absent keys read as 0 once saved before";
    }
}

TEST_F(StaticDataTest, AddGoldLevelsUpAtMostOncePerCallAndStaysDefinedBeyondTheLadder) {
    // A level costs its step of the ladder: 1000 gold at level 1 leaves 1000 - 100 = 900, although
    // 900 would pay for more. In the last row kMax - 10 + 100 passes the int32_t limit, so the
    // total is held at kMax before level 5's step of 225 is taken off.
    struct Case {
        int32_t level, total, add;
        int32_t expectLevel, expectTotal;
    } cases[] = {
        {1, 0, 100, 1, 100},                 // exactly the threshold: no level
        {1, 0, 101, 2, 1},                   // one over
        {1, 0, 1000, 2, 900},                // one level per call, the surplus stays
        {22, 0, 4985, 23, 1},                // 4984 for level 22,
        {23, 0, 7178, 24, 1},                // then straight to 7177
        {29, 0, 21431, 30, 1},               // the last entry of the ladder
        {30, 0, 21431, 31, 1},               // beyond the ladder its last step repeats
        {0, 0, 101, 1, 1},                   // below it, the first step
        {5, kMax - 10, 100, 6, kMax - 225},  // gold saturates instead of wrapping
    };
    for (const Case& c : cases) {
        StaticData::PlayerLevel = c.level;
        StaticData::GoldTotal = c.total;
        // Starting from zero makes the saved GoldCurrent equal to the added amount, since the
        // ladder takes its steps from GoldTotal alone.
        StaticData::GoldCurrent = 0;
        StaticData::AddGold(c.add);
        EXPECT_EQ(StaticData::PlayerLevel, c.expectLevel) << c.level << " + " << c.add;
        EXPECT_EQ(StaticData::GoldTotal, c.expectTotal) << c.level << " + " << c.add;
        // The fallback of -1 is no expected value, so a key that was not written cannot pass as a
        // saved one.
        EXPECT_EQ(Prefs::GetInt("PlayerLevel", -1), c.expectLevel) << "AddGold saves";
        EXPECT_EQ(Prefs::GetInt("GoldCurrent", -1), c.add);
    }
}

TEST_F(StaticDataTest, UpgradePriceIsTheEntryBelowTheLevelAndClampsOutsideOneToTen) {
    StaticData::Init();
    struct Case {
        // Level n reads entry n - 1, so level 5 costs 600. Levels above 10 stay on the last entry
        // and levels below 1 on the first, which keeps kMax and -40 inside the table.
        int32_t level, price;
    } cases[] = {{1, 200}, {2, 300}, {5, 600}, {10, 1100}, {11, 1100}, {kMax, 1100}, {0, 200}, {-40, 200}};
    for (const Case& c : cases) {
        StaticData::StatLevels[StatType::water] = c.level;
        EXPECT_EQ(StaticData::GetUpgradePrice(StatType::water), c.price) << c.level;
    }
    EXPECT_EQ(StaticData::GetUpgradePrice(static_cast<StatType>(9)), 200)
        << "an unknown stat prices like level 1";
}

}  // namespace
}  // namespace quentest
