// The upgrade window in the menu scene: opened from the level list, buying with the saved gold.
#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Prefs;

class MenuUpgradesSceneTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Project::Load()); }
    void EnterMenu() {
        ASSERT_TRUE(world->LoadSceneNow("menu")) << engine::Log::Lines().back().text;
        Frames(1);
    }
};

TEST_F(MenuUpgradesSceneTest, TheLevelListOpensTheWindowWhichSpendsTheSavedGold) {
    Prefs::SetInt("tutor", 1);
    Prefs::SetInt("xpCurrency", 450);
    Prefs::SetInt("healthLvl", 2);
    Prefs::SetInt("LevelDone", 3);
    EnterMenu();
    ASSERT_TRUE(Press("Canvas/Modes/MissionsButton"));
    ASSERT_TRUE(Press("Canvas/Levels/UpgradesButton"));
    ASSERT_TRUE(Find("Windows/UpgradeWindow")->activeInHierarchy());
    EXPECT_EQ(Get<engine::UiText>("Windows/UpgradeWindow/Gold/Text")->text, "450");
    EXPECT_EQ(Get<engine::UiText>("Windows/UpgradeWindow/HealthRow/BuyButton/Price")->text, "400");
    ASSERT_TRUE(Press("Windows/UpgradeWindow/HealthRow/BuyButton"));
    EXPECT_EQ(Prefs::GetInt("healthLvl", -1), 3);
    EXPECT_EQ(Prefs::GetInt("xpCurrency", -1), 50);
    // The rest of the progress is written back as it was.
    EXPECT_EQ(Prefs::GetInt("LevelDone", -1), 3);
    ASSERT_TRUE(Press("Windows/UpgradeWindow/CloseButton"));
    EXPECT_FALSE(Find("Windows/UpgradeWindow")->activeInHierarchy());
    EXPECT_TRUE(Find("Canvas/Levels")->activeInHierarchy());
}

TEST_F(MenuUpgradesSceneTest, AFirstTimePlayersMenuKeepsRunning) {
    EnterMenu();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(Press("Canvas/Modes/MissionsButton"));
    ASSERT_TRUE(Press("Canvas/Levels/UpgradesButton"));
    // Without gold the buy buttons are off.
    EXPECT_FALSE(Press("Windows/UpgradeWindow/WaterRow/BuyButton"));
    EXPECT_FALSE(Prefs::HasKey("waterLvl"));
}

}  // namespace
}  // namespace quentest
