// UpgradeBox and UpgradeItem in the scene's window: prices, the purchase checks, the saved record, the
// rows' looks, and the maxima that follow at the next load of the scene.
#include "tests/game/ui/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/UpgradeBox.h"
#include "game/ui/UpgradeItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace quentest {
namespace {

using engine::Prefs;
using game::UpgradeBox;
using game::UpgradeItem;

// Exercises the upgrade window from the price formula to the saved record. Gold and levels live in
// the player's progress; Show fills the rows from them, and IncreaseType checks gold and level,
// changes the progress, refreshes the rows and writes to Prefs. Tests must therefore set the
// progress before opening the window if they read the rows. The stat numbers 0 to 3 stand for
// health, energy, food and water. A new maximum reaches the owl only when the scene loads again.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr const char* kWindow = "Windows/UpgradeWindow";

class UpgradeBoxTest : public UiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadWindows());
        Frames(1);
    }
    UpgradeBox& box() { return *Get<UpgradeBox>(kWindow); }
    std::string Row(const char* row) { return std::string(kWindow) + "/" + row; }
    UpgradeItem& item(const char* row) { return *Get<UpgradeItem>(Row(row)); }
    std::string Price(const char* row) { return Get<engine::UiText>(Row(row) + "/BuyButton/Price")->text; }
    std::string Gold() { return Get<engine::UiText>(Row("Gold/Text"))->text; }
    bool BuyShown(const char* row) { return Active(Row(row) + "/BuyButton"); }
    float Bar(const char* row) { return Get<engine::Slider>(Row(row) + "/Bar")->value(); }
    /// Opens the window with this much gold, the way the pause screen's button does.
    void Open(int32_t gold) {
        // Gold comes first because Show decides from it which buttons are greyed out.
        progress().xpCurrency = gold;
        box().Show();
    }
};

TEST_F(UpgradeBoxTest, PriceTableFromLevelZeroToTenAndOutOfRange) {
    // The steps grow by 100, which equals 100 + 50 * level * (level + 1). Level 4 gives 100 + 50 *
    // 20 = 1100.
    const int32_t table[] = {100, 200, 400, 700, 1100, 1600, 2200, 2900, 3700, 4600, 5600};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(UpgradeBox::calk_price(level), table[level]) << level;
    // Levels below 0 are priced like level 0, and a huge level ends at the largest int32 instead
    // of wrapping around.
    EXPECT_EQ(UpgradeBox::calk_price(-1), 100);
    EXPECT_EQ(UpgradeBox::calk_price(std::numeric_limits<int>::min()), 100);
    EXPECT_EQ(UpgradeBox::calk_price(kMax), kMax);
    int total = 0;
    for (int level = 0; level < 10; ++level) total += UpgradeBox::calk_price(level);
    // The cost of taking one stat from level 0 to 10.
    EXPECT_EQ(total, 17500);
}

TEST_F(UpgradeBoxTest, TheWindowStartsHiddenAndShowsANewGameWithEmptyBarsAndPrice100) {
    EXPECT_FALSE(Active(kWindow));
    Open(0);
    EXPECT_TRUE(Active(kWindow));
    for (const char* row : {"HealthRow", "EnergyRow", "FoodRow", "WaterRow"}) {
        EXPECT_EQ(Price(row), "100") << row;
        EXPECT_FLOAT_EQ(Bar(row), 0) << row;
        EXPECT_TRUE(BuyShown(row)) << row;
        // Not enough gold: the button is greyed out and says so.
        EXPECT_FALSE(Get<engine::Button>(Row(row) + "/BuyButton")->interactable) << row;
        EXPECT_TRUE(Active(Row(row) + "/ShortOfGold")) << row;
    }
    EXPECT_EQ(Gold(), "0");
    // Calling the method directly bypasses the greyed-out button, so this proves that the purchase
    // itself checks the gold.
    box().IncreaseType(0);
    EXPECT_EQ(progress().PHEALTH, 0);
    EXPECT_FALSE(Prefs::HasKey("healthLvl"));
}

TEST_F(UpgradeBoxTest, ExactlyEnoughGoldBuysALevelAndSavesAtOnce) {
    Open(100);
    EXPECT_TRUE(Get<engine::Button>(Row("HealthRow/BuyButton"))->interactable);
    EXPECT_FALSE(Active(Row("HealthRow/ShortOfGold")));
    box().IncreaseType(0);
    EXPECT_EQ(progress().xpCurrency, 0);
    EXPECT_EQ(progress().PHEALTH, 1);
    // The bar shows the level as a share of ten, so level 1 gives 0.1.
    EXPECT_FLOAT_EQ(Bar("HealthRow"), 0.1f);
    EXPECT_EQ(Price("HealthRow"), "200");
    EXPECT_EQ(Get<engine::UiText>(Row("HealthRow/Level"))->text, "LEVEL 1 / 10");
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(Prefs::GetInt("healthLvl", -1), 1);
    EXPECT_EQ(Prefs::GetInt("xpCurrency", -1), 0);
    // The other rows now cannot be paid for either.
    EXPECT_TRUE(Active(Row("EnergyRow/ShortOfGold")));
}

TEST_F(UpgradeBoxTest, OneGoldShortRefusesAndSavesNothing) {
    progress().PENERGY = 1;
    Open(199);
    EXPECT_EQ(Price("EnergyRow"), "200");
    box().IncreaseType(1);
    EXPECT_EQ(progress().xpCurrency, 199);
    EXPECT_EQ(progress().PENERGY, 1);
    // Energy is saved under the key agilityLvl. The key must match the one used by existing saves,
    // or their level would be lost.
    EXPECT_FALSE(Prefs::HasKey("agilityLvl"));
    EXPECT_FALSE(Prefs::HasKey("xpCurrency"));
}

TEST_F(UpgradeBoxTest, BuyingLevelNineReachesTheTopAndHidesTheButton) {
    progress().PWATER = 9;
    Open(4600);
    EXPECT_EQ(Price("WaterRow"), "4600");
    box().IncreaseType(3);
    EXPECT_EQ(progress().PWATER, 10);
    EXPECT_EQ(progress().xpCurrency, 0);
    EXPECT_FLOAT_EQ(Bar("WaterRow"), 1);
    EXPECT_FALSE(BuyShown("WaterRow"));
    EXPECT_TRUE(Active(Row("WaterRow/TopLevel")));
    EXPECT_FALSE(Active(Row("WaterRow/ShortOfGold")));
    // The price text is still filled in for level 10, although its button is hidden.
    EXPECT_EQ(Price("WaterRow"), "5600");
    EXPECT_EQ(Prefs::GetInt("waterLvl", -1), 10);

    // With plenty of gold the refusal can only come from the level limit.
    progress().xpCurrency = 100000;
    box().IncreaseType(3);
    EXPECT_EQ(progress().PWATER, 10);
    EXPECT_EQ(progress().xpCurrency, 100000);
}

TEST_F(UpgradeBoxTest, EachRowBuysItsOwnStatThroughItsButton) {
    Open(10000);
    const struct {
        const char* row;
        // A pointer to member lets the same loop read a different stat for each row.
        int32_t game::GameManager::PlayerData::*level;
        const char* key;
    } rows[] = {{"HealthRow", &game::GameManager::PlayerData::PHEALTH, "healthLvl"},
                {"EnergyRow", &game::GameManager::PlayerData::PENERGY, "agilityLvl"},
                {"FoodRow", &game::GameManager::PlayerData::PFOOD, "foodLvl"},
                {"WaterRow", &game::GameManager::PlayerData::PWATER, "waterLvl"}};
    int32_t gold = 10000;
    for (const auto& r : rows) {
        ASSERT_TRUE(Press(Row(r.row) + "/BuyButton")) << r.row;
        // Each row is bought once from level 0 at price 100, so the gold falls from 10000 to 9600
        // over the four rows. A button wired to the wrong stat would leave its own level at 0.
        gold -= 100;
        EXPECT_EQ(progress().*r.level, 1) << r.row;
        EXPECT_EQ(Prefs::GetInt(r.key, -1), 1) << r.row;
        EXPECT_EQ(progress().xpCurrency, gold) << r.row;
    }
}

TEST_F(UpgradeBoxTest, AnUnknownStatOnlySaves) {
    Open(500);
    // The valid stats end at 3. No gold is taken for 4, but the record is still written.
    box().IncreaseType(4);
    EXPECT_EQ(progress().xpCurrency, 500);
    EXPECT_EQ(Prefs::GetInt("xpCurrency", -1), 500);
}

TEST_F(UpgradeBoxTest, SavedLevelsAndGoldOutOfRangeStayInRange) {
    // A level below 0 counts as 0 (as it does for the owl's maximum); one above 10 as the top level.
    progress().PHEALTH = -5;
    progress().PFOOD = 12;
    progress().PENERGY = kMax;
    // The largest gold amount also checks that comparing and subtracting the price does not
    // overflow.
    Open(kMax);
    EXPECT_EQ(Price("HealthRow"), "100");
    EXPECT_FALSE(BuyShown("FoodRow"));
    EXPECT_FALSE(BuyShown("EnergyRow"));
    box().IncreaseType(0);
    // The level is raised from 0, not from the stored -5, which would have given -4.
    EXPECT_EQ(progress().PHEALTH, 1);
    EXPECT_EQ(progress().xpCurrency, kMax - 100);
    box().IncreaseType(2);
    box().IncreaseType(1);
    // Levels above the top are refused but left as stored, not cut down to 10.
    EXPECT_EQ(progress().PFOOD, 12);
    EXPECT_EQ(progress().PENERGY, kMax);
    EXPECT_EQ(progress().xpCurrency, kMax - 100);

    // Negative gold cannot pay even the lowest price, and it is not reset to 0.
    progress().xpCurrency = -300;
    box().IncreaseType(3);
    EXPECT_EQ(progress().xpCurrency, -300);
    EXPECT_EQ(progress().PWATER, 0);
}

TEST_F(UpgradeBoxTest, CriticalBiteIndicatorUnlocksAboveLevelTwenty) {
    const auto* crit = Get<engine::UiImage>(Row("Crit/Icon"));
    // Level 20 is still locked, so the comparison is strictly greater. The icon changes only
    // through Show, which is why it is called after each new level.
    progress().PLEVEL = 20;
    box().Show();
    EXPECT_EQ(crit->sprite, box().crit_locked);
    progress().PLEVEL = 21;
    box().Show();
    EXPECT_EQ(crit->sprite, box().crit_unlocked);
    EXPECT_NE(box().crit_locked, box().crit_unlocked);
}

TEST_F(UpgradeBoxTest, TheRaisedMaximumArrivesWithTheNextLoadOfTheScene) {
    Open(100);
    box().IncreaseType(0);
    // The purchase does not touch the running owl's maximum.
    EXPECT_EQ(owl().healthMax, 100);
    FreshWorld();
    ASSERT_TRUE(LoadWindows());
    Frames(1);
    // Health level 1 raises the maximum from 100 to 200, and the owl starts the reloaded scene
    // with full health.
    EXPECT_EQ(owl().healthMax, 200);
    EXPECT_EQ(owl().healthCurrent, 200);
    EXPECT_EQ(progress().PHEALTH, 1);
}

}  // namespace
}  // namespace quentest
