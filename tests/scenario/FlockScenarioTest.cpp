// The flock end to end through the headless runner: recruiting a companion that helps against a wolf,
// and a saved flock that stands at the start and comes back there when the owl dies.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

/// A runner setup whose store starts from `prefs` (a JSON object).
ScenarioSetup WithPrefs(const std::string& prefs) {
    ScenarioSetup setup;
    setup.dataDir = FreshDataDir();
    std::filesystem::create_directories(setup.dataDir);
    std::ofstream(std::filesystem::path(setup.dataDir) / "prefs.json") << prefs;
    return setup;
}

float Z(const engine::Json& position) {
    return position[2].get<float>();
}

TEST(FlockScenario, ALevelFivePlayerRecruitsAnOwlThatFollowsToAWolfAndHelpsKillIt) {
    // Level 8 brings its wolves. A level-5 player holds the recruit slot that level earned.
    ScenarioSetup setup = WithPrefs(R"({"tutor": 1, "LevelCurrent": 8, "LevelDone": 8, "PLEVEL": 5,
                                        "allyAmount": 1})");
    const std::string owl = "Flock/NeutralOwls/NeutralOwl1";
    const std::string wolf = "MissionPrey/Level8/BotWolf";
    // The owl lands beside the meadow's first neutral owl and takes it into the flock, then flies north
    // toward a wolf, which comes for it. The bites alone (4 × 25) would leave the wolf alive; its death
    // is seen in the experience it pays (the level's second wolf takes its name once it is removed).
    setup.script = R"(at 0.3 move Player -28 22.6 -90
at 0.8 dump Player/FlockSense/neutralToAlly.ally
at 1 click FlockHud/FlockButton
at 1.5 axis Vertical 1
at 2 move MissionPrey/Level8/BotWolf -28 22 -57
at 2.6 axis Vertical 0
at 4 dump Flock/NeutralOwls/NeutralOwl1/Transform.position
at 7 dump Flock/NeutralOwls/NeutralOwl1/allyScript.enemy
at 7 dump MissionPrey/Level8/BotWolf/BotController.healthCurrent
at 7.2 click CombatButtons/BiteButton
at 8.4 click CombatButtons/BiteButton
at 9.6 click CombatButtons/BiteButton
at 10.8 click CombatButtons/BiteButton
dump Flock/NeutralOwls/NeutralOwl1/allyScript.isAlly
dump GameManager/GameManager.playerInfo.XP
dump GameManager/GameManager.playerInfo.MyAlly
dump GameManager/GameManager.playerInfo.allyAmount
dump GameManager/PlayerController.currentFox
)";
    setup.seconds = 20;
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& fields = run.dump["fields"];
    EXPECT_EQ(fields["Player/FlockSense/neutralToAlly.ally@0.8"]["ref"], owl) << "offered for recruiting";
    EXPECT_EQ(fields[owl + "/allyScript.isAlly"], true);
    EXPECT_EQ(fields["GameManager/GameManager.playerInfo.MyAlly"], 1);
    EXPECT_EQ(fields["GameManager/GameManager.playerInfo.allyAmount"], 0);
    EXPECT_EQ(fields["GameManager/PlayerController.currentFox"], 1);
    EXPECT_GT(Z(fields[owl + "/Transform.position@4"]), -80) << "the companion followed the owl north";
    EXPECT_EQ(fields[owl + "/allyScript.enemy@7"]["ref"], wolf);
    EXPECT_LT(fields[wolf + "/BotController.healthCurrent@7"].get<float>(), 110) << "hit before any bite";
    EXPECT_EQ(fields["GameManager/GameManager.playerInfo.XP"], 50) << "the wolf was killed";
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

TEST(FlockScenario, ASavedFlockStandsAtTheStartAndGathersThereAfterTheOwlDies) {
    // Survival, where the owl respawns, with two companions and a baby saved.
    ScenarioSetup setup = WithPrefs(R"({"tutor": 1, "LevelCurrent": 0, "GAMEMODE": 1, "PLEVEL": 12,
                                        "MyAlly": 2, "MyChildren": 1})");
    const std::string first = "Flock/NeutralOwls/NeutralOwl1", second = "Flock/NeutralOwls/NeutralOwl2";
    // The owl flies off with its flock, then dies; 1.3 s later the flock stands at the start point.
    setup.script = R"(frame 2 dump Flock/NeutralOwls/NeutralOwl1/Transform.position
frame 2 dump Flock/NeutralOwls/NeutralOwl2/Transform.position
frame 2 dump BabyTemplate/Transform.position
frame 2 dump Flock/NeutralOwls/NeutralOwl1/allyScript.iFuckedWithYou
frame 2 dump BabyTemplate/allyScript.iAmYourChild
at 0.5 axis Vertical 1
at 2.5 axis Vertical 0
at 3.5 dump Flock/NeutralOwls/NeutralOwl1/Transform.position
at 3.5 set GameManager/PlayerController.healthCurrent 0
at 5 dump Flock/NeutralOwls/NeutralOwl1/Transform.position
at 5 dump Flock/NeutralOwls/NeutralOwl2/Transform.position
at 5 dump BabyTemplate/Transform.position
)";
    setup.seconds = 5.2;
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& fields = run.dump["fields"];
    // The start point is (0, 22.6, -120): companions 4 and 8 units along x, the baby on it.
    EXPECT_FLOAT_EQ(fields[first + "/Transform.position@frame2"][0].get<float>(), 4);
    EXPECT_FLOAT_EQ(fields[second + "/Transform.position@frame2"][0].get<float>(), 8);
    EXPECT_FLOAT_EQ(fields["BabyTemplate/Transform.position@frame2"][0].get<float>(), 0);
    EXPECT_EQ(fields[first + "/allyScript.iFuckedWithYou@frame2"], true) << "a baby exists";
    EXPECT_EQ(fields["BabyTemplate/allyScript.iAmYourChild@frame2"], true);
    EXPECT_GT(Z(fields[first + "/Transform.position@3.5"]), -100) << "the flock had followed the owl";
    for (const std::string& member : {first, second, std::string("BabyTemplate")}) {
        const engine::Json& at = fields[member + "/Transform.position@5"];
        EXPECT_NEAR(at[0].get<float>(), 0, 0.5f) << member;
        EXPECT_NEAR(Z(at), -120, 0.5f) << member;
    }
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

}  // namespace
}  // namespace quentest
