// The menu through quenmoor-sim: what a new player may start, survival mode, and a level's progress line.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Drives the menu and the levels it opens through scripted runs, then judges them by dumped
// fields, the log and the stored preferences. A dump line with a time is filed under the field's
// name plus @ and that time, while one without a time shows the end of the run under the plain
// name, so a test can compare several moments of one run. Scripts leave a gap between an action
// and the dump that checks it, because the game needs frames to react.
TEST(MenuScenario, ANewPlayerMayStartOnlyLevelOneAndSurvivalAndALockedLevelSaysNothing) {
    ScenarioSetup setup;
    setup.scene = "menu";
    setup.seconds = 2;
    setup.dataDir = FreshDataDir();
    // The level list is hidden behind the mode panel until MISSIONS is pressed: that tap misses.
    setup.script =
        "at 0.2 click Canvas/Levels/Level1\n"
        "at 0.4 dump MenuManager/MenuManager.playerInfo.LevelCurrent\n"
        "at 0.5 click Canvas/Modes/MissionsButton\n"
        "at 0.7 click Canvas/Levels/Level4\n"
        "at 0.9 click Canvas/Levels/Level2\n"
        "at 1.1 dump MenuManager/MenuManager.playerInfo.LevelCurrent\n"
        "at 1.3 click Canvas/Levels/Level1\n"
        "dump GameManager/GameManager.playerInfo.LevelCurrent\n"
        "dump GameManager/GameManager.playerInfo.GameMode\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.dump["fields"]["MenuManager/MenuManager.playerInfo.LevelCurrent@0.4"], 1);
    // By now the locked levels 4 and 2 have been tapped too, and neither may become the current
    // level.
    EXPECT_EQ(run.dump["fields"]["MenuManager/MenuManager.playerInfo.LevelCurrent@1.1"], 1);
    EXPECT_EQ(run.dump["scene"], "game");
    EXPECT_EQ(run.dump["fields"]["GameManager/GameManager.playerInfo.LevelCurrent"], 1);
    EXPECT_EQ(run.dump["fields"]["GameManager/GameManager.playerInfo.GameMode"], 0);
    EXPECT_TRUE(DumpLogged(run.dump, "Level 1 loaded"));
    EXPECT_FALSE(DumpLogged(run.dump, "Level 4"));
    EXPECT_FALSE(DumpLogged(run.dump, "Level 2"));
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));

    // The second run reuses the same data directory, so it continues from the preferences the
    // first run left there, not from a new store.
    setup.script =
        "at 0.2 click Canvas/Modes/SurvivalButton\n"
        "dump GameManager/GameManager.playerInfo.GameMode\n";
    const ScenarioResult survival = RunScenario(setup);
    ASSERT_TRUE(survival.ok) << survival.error;
    EXPECT_TRUE(DumpLogged(survival.dump, "SURVIVAL MODE ACTIVATED"));
    EXPECT_EQ(survival.dump["fields"]["GameManager/GameManager.playerInfo.GameMode"], 1);
    // Survival is stored as level 0 together with GAMEMODE 1.
    EXPECT_EQ(survival.dump["prefs"]["LevelCurrent"], 0);
    EXPECT_EQ(survival.dump["prefs"]["GAMEMODE"], 1);
}

TEST(MenuScenario, SurvivalSaysSurviveHasNoProgressRespawnsTheOwlAndShowsAnAdvertisementEveryFourMinutes) {
    ScenarioSetup setup;
    setup.scene = "menu";
    setup.dataDir = StoreWith(R"("tutor": 1)");
    // Just past the 240 seconds of the advertisement interval, so the dumps at 239 s and at the
    // end fall on either side of it.
    setup.seconds = 242;
    const std::string title = "HUD/GameScreen/MissionHud/Title/UiText.text";
    const std::string progress = "HUD/GameScreen/MissionHud/Progress/UiText";
    const std::string ad = "AdService/AdCanvas/FakeMessageText/UiText.text";
    // At 2 s the owl is moved away and its health set to 0 together; the dumps at 3 s and 4 s lie
    // on either side of the respawn, which so comes one to two seconds after the death.
    setup.script =
        "at 0.2 click Canvas/Modes/SurvivalButton\n"
        "at 1 dump " +
        title +
        "\n"
        "at 1 dump " +
        progress +
        ".text\n"
        "at 1 dump HUD/GameScreen/GameMenu/Window/MissionTitle/UiText.text\n"
        "at 2 move Player 40 60 -90\n"
        "at 2 set GameManager/PlayerController.healthCurrent 0\n"
        "at 3 dump Player/Transform.position\n"
        "at 4 dump Player/Transform.position\n"
        "at 4 dump GameManager/GameManager.gameState\n"
        "at 4 dump GameManager/PlayerController.healthCurrent\n"
        "at 239 dump " +
        ad +
        "\n"
        "dump " +
        ad + "\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& f = run.dump["fields"];
    EXPECT_EQ(f[title + "@1"], "SURVIVE");
    EXPECT_EQ(f[progress + ".text@1"], "");
    EXPECT_EQ(f["HUD/GameScreen/GameMenu/Window/MissionTitle/UiText.text@1"], "SURVIVE");
    // The x value alone tells the two places apart: 40 where the script put the owl, 0 at the
    // start.
    EXPECT_EQ(f["Player/Transform.position@3"][0], 40) << "not yet respawned";
    EXPECT_NEAR(f["Player/Transform.position@4"][0].get<float>(), 0, 1e-3) << "back at the start";
    EXPECT_NEAR(f["Player/Transform.position@4"][2].get<float>(), -120, 1e-3);
    EXPECT_EQ(f["GameManager/GameManager.gameState@4"], 0) << "death never ends survival";
    EXPECT_EQ(f["GameManager/PlayerController.healthCurrent@4"], 100);
    EXPECT_EQ(f[ad + "@239"], "");
    EXPECT_EQ(f[ad], "Interstitial Ads");
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

TEST(MenuScenario, LevelSevensProgressLineCountsItsRabbits) {
    ScenarioSetup setup;
    setup.scene = "menu";
    // LevelDone 6 is what opens level 7 in the list.
    setup.dataDir = StoreWith(R"("tutor": 1, "LevelDone": 6)");
    setup.seconds = 2;
    const std::string line = "HUD/GameScreen/MissionHud/Progress/UiText.text";
    // The kills are written straight into currentRabbit, so this covers the progress line and the
    // win check without a hunt. Each dump comes at least 0.2 s, or 12 frames, after the change it
    // checks, which leaves time for the line to be updated.
    setup.script =
        "at 0.2 click Canvas/Modes/MissionsButton\n"
        "at 0.4 click Canvas/Levels/Level7\n"
        "at 0.8 dump HUD/GameScreen/MissionHud/Title/UiText.text\n"
        "at 0.8 dump " +
        line +
        "\n"
        "at 1.0 set GameManager/PlayerController.currentRabbit 1\n"
        "at 1.2 dump " +
        line +
        "\n"
        "at 1.4 set GameManager/PlayerController.currentRabbit 2\n"
        "at 1.6 dump " +
        line +
        "\n"
        "at 1.6 dump GameManager/GameManager.gameState\n"
        "at 1.7 set GameManager/PlayerController.currentRabbit 3\n"
        "dump " +
        line +
        "\n"
        "dump GameManager/GameManager.gameState\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& f = run.dump["fields"];
    EXPECT_EQ(f["HUD/GameScreen/MissionHud/Title/UiText.text@0.8"], "Kill 3 rabbits");
    EXPECT_EQ(f[line + "@0.8"], "Completed 0/3");
    EXPECT_EQ(f[line + "@1.2"], "Completed 1/3");
    EXPECT_EQ(f[line + "@1.6"], "Completed 2/3");
    // Two rabbits of three must not win yet: the state is still 0 here and turns to 2 only with
    // the third.
    EXPECT_EQ(f["GameManager/GameManager.gameState@1.6"], 0);
    EXPECT_EQ(f[line], "Completed 3/3");
    EXPECT_EQ(f["GameManager/GameManager.gameState"], 2) << "the third rabbit wins";
}

}  // namespace
}  // namespace quentest
