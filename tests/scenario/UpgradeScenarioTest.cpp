// Upgrades through quenmoor-sim: bought from the pause screen or the level list with the player's own
// taps, saved at once, and the owl's raised maximum arrives with the next level.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Reads healthMax twice, before and after the restart, to show that a purchase changes the gold
// and the stored level at once but the owl only when the level starts again.
TEST(UpgradeScenario, TwoHealthLevelsBoughtOnThePauseScreenRaiseTheMaximumAfterTheRestart) {
    ScenarioSetup setup;
    setup.seconds = 3;
    setup.developmentBuild = 0;
    // 450 gold pays for exactly two levels: 450 - 100 = 350, then 350 - 200 = 150.
    setup.dataDir = StoreWith(R"("tutor": 1, "LevelCurrent": 1, "LevelDone": 0, "xpCurrency": 450)");
    // The window must be left through BackButton before the pause screen's RestartButton is
    // pressed. The last two dumps carry no time and show the owl after the restart; those at 1.1
    // show it while the window is still open.
    setup.script =
        "at 0.3 click HUD/GameScreen/PauseButton\n"
        "at 0.5 click HUD/PauseScreen/UpgradesButton\n"
        "at 0.7 click Windows/UpgradeWindow/HealthRow/BuyButton\n"
        "at 0.9 click Windows/UpgradeWindow/HealthRow/BuyButton\n"
        "at 1.0 click Windows/UpgradeWindow/HealthRow/BuyButton\n"
        "at 1.1 dump GameManager/PlayerController.healthMax\n"
        "at 1.1 dump Windows/UpgradeWindow/Gold/Text/UiText.text\n"
        "at 1.3 click Windows/BackButton\n"
        "at 1.5 click HUD/PauseScreen/RestartButton\n"
        "dump GameManager/PlayerController.healthMax\n"
        "dump GameManager/PlayerController.healthCurrent\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const auto& f = run.dump["fields"];
    // 100 and 200 bought; the third press finds 150 gold against a price of 400.
    EXPECT_EQ(f["Windows/UpgradeWindow/Gold/Text/UiText.text@1.1"], "150");
    // Two levels are paid for by now, yet the running owl keeps its old maximum.
    EXPECT_EQ(f["GameManager/PlayerController.healthMax@1.1"], 100);
    // Two levels add 200 to the starting 100, and the owl starts the level again with its health
    // full.
    EXPECT_EQ(f["GameManager/PlayerController.healthMax"], 300);
    EXPECT_EQ(f["GameManager/PlayerController.healthCurrent"], 300);
    // Two, not three: the press that could not be paid for neither raised the stored level nor
    // took gold.
    EXPECT_EQ(run.dump["prefs"]["healthLvl"], 2);
    EXPECT_EQ(run.dump["prefs"]["xpCurrency"], 150);
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

TEST(UpgradeScenario, EnergyBoughtFromTheLevelListCountsInTheLevelStartedNext) {
    ScenarioSetup setup;
    setup.scene = "menu";
    setup.seconds = 2;
    setup.developmentBuild = 0;
    // With no LevelDone in the store the player has won nothing, and Level1 is the level the
    // script starts. One energy level costs 100 of the 120 gold.
    setup.dataDir = StoreWith(R"("tutor": 1, "xpCurrency": 120)");
    setup.script =
        "at 0.2 click Canvas/Modes/MissionsButton\n"
        "at 0.4 click Canvas/Levels/UpgradesButton\n"
        "at 0.6 click Windows/UpgradeWindow/EnergyRow/BuyButton\n"
        "at 0.8 click Windows/UpgradeWindow/CloseButton\n"
        "at 1.0 click Canvas/Levels/Level1\n"
        "dump GameManager/PlayerController.energyMax\n"
        "dump GameManager/GameManager.playerInfo.xpCurrency\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.dump["scene"], "game");
    // The purchase was made in the menu scene, before this owl existed, so the raised maximum and
    // the remaining 20 gold must have carried over into the game scene.
    EXPECT_EQ(run.dump["fields"]["GameManager/PlayerController.energyMax"], 200);
    EXPECT_EQ(run.dump["fields"]["GameManager/GameManager.playerInfo.xpCurrency"], 20);
    // The level bought in EnergyRow is stored under the key agilityLvl, so look for that name in
    // the preferences.
    EXPECT_EQ(run.dump["prefs"]["agilityLvl"], 1);
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

}  // namespace
}  // namespace quentest
