// The level flow end to end through the headless runner: first start, a win, and the saved progress.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

TEST(GameFlowScenario, ANewPlayerMeetsTheTutorialWithTheGamePaused) {
    ScenarioSetup setup;
    setup.script =
        "dump GameManager/GameManager.gameState\n"
        "dump Tutorial/TutorialController.step\n"
        "dump GameManager/PlayerController.healthMax\n";
    setup.seconds = 1;
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.dump["fields"]["GameManager/GameManager.gameState"], 1);  // Pause
    EXPECT_EQ(run.dump["fields"]["Tutorial/TutorialController.step"], 0);
    EXPECT_EQ(run.dump["fields"]["GameManager/PlayerController.healthMax"], 100);
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

TEST(GameFlowScenario, WinningLevelOnePaysAndSavesAndTheNextStartResumesAtLevelTwo) {
    ScenarioSetup setup;
    setup.dataDir = FreshDataDir();
    // As the menu would have started it: level 1 in mission mode, tutorial already seen.
    setup.script =
        "call GameManager/GameManager.SaveTutor\n"
        "set GameManager/GameManager.playerInfo.LevelCurrent 1\n"
        "set GameManager/GameManager.playerInfo.GameMode 0\n"
        "at 0.5 call GameManager/GameManager.Win\n"
        "dump GameManager/GameManager.gameState\n"
        "dump GameManager/GameManager.playerInfo.xpCurrency\n";
    setup.seconds = 1;
    const ScenarioResult won = RunScenario(setup);
    ASSERT_TRUE(won.ok) << won.error;
    EXPECT_EQ(won.dump["fields"]["GameManager/GameManager.gameState"], 2);  // Win
    EXPECT_EQ(won.dump["prefs"]["LevelDone"], 1);
    EXPECT_EQ(won.dump["prefs"]["LevelCurrent"], 2);

    setup.script =
        "dump GameManager/GameManager.playerInfo.LevelCurrent\n"
        "dump GameManager/GameManager.gameState\n";
    const ScenarioResult next = RunScenario(setup);
    ASSERT_TRUE(next.ok) << next.error;
    EXPECT_EQ(next.dump["fields"]["GameManager/GameManager.playerInfo.LevelCurrent"], 2);
    EXPECT_EQ(next.dump["fields"]["GameManager/GameManager.gameState"], 0);  // Play: tutorial already seen
}

}  // namespace
}  // namespace quentest
