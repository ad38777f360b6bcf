// The testers' panel through the runner: a development build wins level 4 from the East village; a
// release build has no panel.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

/// Level 4 started from the menu by a player who has won three levels, then the panel's buttons.
ScenarioSetup LevelFourWithThePanel(int developmentBuild) {
    ScenarioSetup setup;
    setup.scene = "menu";
    setup.seconds = 3;
    // FreshDataDir gives the path of the store, and the folder is created here because opening an
    // ofstream does not create missing directories. The temporary stream closes at the end of its
    // statement, so prefs.json is complete before the caller starts the run.
    setup.dataDir = FreshDataDir();
    std::filesystem::create_directories(setup.dataDir);
    std::ofstream(setup.dataDir + "/prefs.json") << R"({"tutor": 1, "LevelDone": 3})";
    setup.developmentBuild = developmentBuild;
    setup.script =
        "at 0.2 click Canvas/Modes/MissionsButton\n"
        "at 0.4 click Canvas/Levels/Level4\n"
        "at 0.8 dump GameManager/GameManager.playerInfo.LevelCurrent\n"
        "at 1.0 click HUD/GameScreen/TestUI/OpenButton\n"
        "at 1.2 click HUD/GameScreen/TestUI/Panel/GoToEastButton\n"
        "at 1.3 dump Player/Transform.position\n"
        "at 1.3 dump Willages/East/Transform.position\n"
        "at 1.5 click HUD/GameScreen/TestUI/Panel/WinButton\n"
        "at 1.7 click AdService/AdCanvas/CloseButton\n"
        "dump GameManager/GameManager.gameState\n"
        "dump HUD/WinScreen/RewardText/UiText.text\n";
    return setup;
}

TEST(TestPanelScenario, ADevelopmentBuildWinsLevelFourFromTheEastVillage) {
    const ScenarioResult run = RunScenario(LevelFourWithThePanel(1));
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& f = run.dump["fields"];
    EXPECT_EQ(f["GameManager/GameManager.playerInfo.LevelCurrent@0.8"], 4);
    // Both positions are dumped at 1.3, just after the jump at 1.2, and compared with each other,
    // so the test holds no village coordinates.
    EXPECT_EQ(f["Player/Transform.position@1.3"], f["Willages/East/Transform.position@1.3"]);
    EXPECT_EQ(f["GameManager/GameManager.gameState"], 2) << "Win";
    EXPECT_EQ(f["HUD/WinScreen/RewardText/UiText.text"], "400");
    EXPECT_EQ(run.dump["prefs"]["LevelDone"], 4);
    // LevelDone records the level just won, while LevelCurrent has already moved on to the next
    // one.
    EXPECT_EQ(run.dump["prefs"]["LevelCurrent"], 5);
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

TEST(TestPanelScenario, AReleaseBuildHasNoPanelToPress) {
    const ScenarioResult run = RunScenario(LevelFourWithThePanel(0));
    EXPECT_FALSE(run.ok);
    // The press at 1.0 is the first step that needs the panel, so the run stops with an error
    // naming that object. The dump at 0.8 came earlier and is still in the result, which shows
    // that level 4 was entered.
    EXPECT_NE(run.error.find("no object \"HUD/GameScreen/TestUI/OpenButton\""), std::string::npos)
        << run.error;
    EXPECT_EQ(run.dump["fields"]["GameManager/GameManager.playerInfo.LevelCurrent@0.8"], 4)
        << "the level itself runs as before";
}

}  // namespace
}  // namespace quentest
