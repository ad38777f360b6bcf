// TestUI: the testers' shortcuts on a small level with the three villages, and its absence in release.
#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "game/core/GameManager.h"
#include "game/core/TestUI.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using engine::Prefs;
using game::GameManager;

// Loads a small scene with a game manager, an owl, three villages and the testers' panel, then
// calls the panel's methods as its buttons would and reads the result from the objects, Prefs and
// the pending scene load. LoadLevel has to run first, because it seeds the keys before the scene
// is loaded and the accessors dereference objects of that scene. GetMaxLevel and GetGold change
// playerInfo in memory and reach Prefs when the level is left, whereas a win is stored at once.
const char* kScene = R"({"objects": [
  {"name": "SoundPool", "components": [{"type": "Sounder"}]},
  {"name": "GameManager", "components": [
    {"type": "GameManager", "screenGame": {"ref": "Screens/Game"}, "screenWin": {"ref": "Screens/Win"},
     "screenLose": {"ref": "Screens/Lose"}},
    {"type": "PlayerController", "player": {"ref": "Player"}}]},
  {"name": "Player", "tag": "Player", "transform": {"position": [0, 20, 0]}},
  {"name": "Willages", "children": [
    {"name": "North", "transform": {"position": [220, 24.5, 520]}},
    {"name": "East", "transform": {"position": [560, 25, 40]}},
    {"name": "South", "transform": {"position": [120, 26.25, -640]}}]},
  {"name": "Screens", "children": [{"name": "Game"}, {"name": "Win", "active": false},
    {"name": "Lose", "active": false}]},
  {"name": "Panel", "components": [{"type": "DevelopmentBuildOnly"}, {"type": "TestUI"}]}
]})";

class TestUITest : public GameFixture {
protected:
    /// A returning player at `level` with `done` levels completed.
    void LoadLevel(int level = 4, int done = 3) {
        // The keys are written before the scene loads, so its components find them in place when
        // they start. The frame after the load lets those components run once before a test
        // touches them.
        Prefs::SetInt("tutor", 1);
        Prefs::SetInt("LevelCurrent", level);
        Prefs::SetInt("LevelDone", done);
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper
        // only, not the calling test.
        ASSERT_TRUE(Load(kScene));
        Frames(1);
    }
    game::TestUI& panel() { return *Get<game::TestUI>("Panel"); }
    GameManager& gm() { return *GameManager::Instance; }
    game::PlayerController& owl() { return *game::PlayerController::Instance; }
};

TEST_F(TestUITest, EachVillageButtonPutsTheOwlInItsVillage) {
    LoadLevel();
    // Pointers to the button methods let one loop press all three. The villages lie at different
    // points, so an owl left standing by the previous row cannot pass the next one.
    const struct {
        void (game::TestUI::*go)();
        const char* village;
    } cases[] = {{&game::TestUI::GoToEast, "Willages/East"},
                 {&game::TestUI::GoToNorth, "Willages/North"},
                 {&game::TestUI::GoToSouth, "Willages/South"}};
    for (const auto& c : cases) {
        (panel().*c.go)();
        EXPECT_EQ(Find("Player")->transform().position(), Find(c.village)->transform().position())
            << c.village;
    }
}

TEST_F(TestUITest, LevelAndGoldChangeTheRunAndAreSavedOnlyWhenTheLevelIsLeft) {
    LoadLevel();
    panel().GetMaxLevel();
    panel().GetGold();
    EXPECT_EQ(gm().playerInfo.PLEVEL, 35);
    EXPECT_EQ(gm().playerInfo.allyAmount, 3);
    EXPECT_EQ(gm().playerInfo.childAmount, 3);
    EXPECT_EQ(gm().playerInfo.xpCurrency, 100000);
    // The fallback of 0 makes this hold both for a key that is absent and for one that still has
    // an older level.
    EXPECT_NE(Prefs::GetInt("PLEVEL", 0), 35) << "nothing saved yet";

    // Leaving for the menu is the step that saves, so the same four values must be in Prefs from
    // here on.
    gm().LoadMenu(1);
    EXPECT_EQ(Prefs::GetInt("PLEVEL", 0), 35);
    EXPECT_EQ(Prefs::GetInt("allyAmount", 0), 3);
    EXPECT_EQ(Prefs::GetInt("childAmount", 0), 3);
    EXPECT_EQ(Prefs::GetInt("xpCurrency", 0), 100000);
}

TEST_F(TestUITest, RefillStatsFillsTheFourStats) {
    LoadLevel();
    // Four different low values are set and each stat is compared with its own maximum, so a stat
    // that is skipped or filled from another's limit shows up when the limits differ.
    owl().foodCurrent = 1;
    owl().waterCurrent = 2;
    owl().energyCurrent = 3;
    owl().healthCurrent = 4;
    panel().RefillStats();
    EXPECT_EQ(owl().foodCurrent, owl().foodMax);
    EXPECT_EQ(owl().waterCurrent, owl().waterMax);
    EXPECT_EQ(owl().energyCurrent, owl().energyMax);
    EXPECT_EQ(owl().healthCurrent, owl().healthMax);
}

TEST_F(TestUITest, WinShowsTheWinScreenWithItsReward) {
    // With level 4 current and 3 done, the win raises LevelDone to 4 and pays 400.
    LoadLevel(4, 3);
    panel().Win();
    EXPECT_EQ(gm().gameState, game::GameState::Win);
    EXPECT_TRUE(Find("Screens/Win")->activeSelf());
    EXPECT_EQ(Prefs::GetInt("LevelDone", 0), 4);
    EXPECT_EQ(Prefs::GetInt("xpCurrency", 0), 400);
}

TEST_F(TestUITest, WinningFromThePanelPaysTheLevelAndGoesStraightToTheMenu) {
    // WinAllLevels pays 1500 whatever the count was, but raises LevelDone by one at most and never
    // beyond 15: 14 gives 15, 3 gives 4, and 15 stays 15.
    const struct {
        const char* what;
        void (game::TestUI::*press)();
        int done;
        int expectedDone;
        int reward;
    } cases[] = {
        {"WinLevel on level 4", &game::TestUI::WinLevel, 3, 4, 400},
        {"WinAllLevels after 14 levels completes the list", &game::TestUI::WinAllLevels, 14, 15, 1500},
        {"WinAllLevels after 3 levels adds one", &game::TestUI::WinAllLevels, 3, 4, 1500},
        {"WinAllLevels when all are done", &game::TestUI::WinAllLevels, 15, 15, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is emptied before the new world is loaded; otherwise the gold of the previous
        // row would be added to the reward. LoadLevel then writes its keys afresh.
        Prefs::DeleteAll();
        FreshWorld();
        LoadLevel(4, c.done);
        (panel().*c.press)();
        EXPECT_EQ(Prefs::GetInt("LevelDone", 0), c.expectedDone);
        EXPECT_EQ(Prefs::GetInt("xpCurrency", 0), c.reward);
        EXPECT_TRUE(world->sceneLoadPending());
    }
}

TEST_F(TestUITest, ResetForgetsEveryKeyAndOpensTheMenu) {
    LoadLevel();
    // LoadLevel does not write this key, so its disappearance shows that Reset clears more than
    // the level's own progress.
    Prefs::SetInt("healthLvl", 4);
    panel().Reset();
    EXPECT_FALSE(Prefs::HasKey("tutor"));
    EXPECT_FALSE(Prefs::HasKey("healthLvl"));
    EXPECT_FALSE(Prefs::HasKey("LevelDone"));
    EXPECT_TRUE(world->sceneLoadPending());
}

TEST_F(TestUITest, AReleaseBuildHasNoPanel) {
    // The flag must be off before the scene loads, because the panel is dropped during the load
    // and the first frame.
    engine::Project::Mutable().developmentBuild = false;
    LoadLevel();
    EXPECT_EQ(Find("Panel"), nullptr);
    // A village that is present proves the scene did load, so the missing panel is not just the
    // result of an empty world.
    EXPECT_NE(Find("Willages/East"), nullptr);
}

}  // namespace
}  // namespace quentest
