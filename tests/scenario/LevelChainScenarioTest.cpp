// Levels 1 and 2 played from the menu with the owl's controls: the zone rule, the wins, the way back.
#include "tests/common/Scenario.h"
#include "tests/scenario/GameSession.h"
#include "tests/scenario/OwlPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/creatures/BotController.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

using game::GameState;

// Plays hunting levels in-process, from the menu's buttons to the win screen, and checks the HUD,
// the rewards and the saved progress. Each test writes a preference file, starts a GameSession on
// it and taps through Press; an OwlPilot then hunts the animals that Prey finds. GameManager and
// PlayerController are reached through their static instances, so Gm and Owl look them up afresh
// at each use instead of keeping a reference across scene changes. ExpectNoErrors closes a run by
// reading the log, which the session's constructor has cleared.
class LevelChainScenario : public ::testing::Test {
protected:
    /// A player who has seen the tutorial, with the given saved progress.
    std::string ReturningPlayer(const std::string& extraKeys = "") {
        std::string dir = FreshDataDir();
        std::filesystem::create_directories(dir);
        // extraKeys is pasted right behind the first pair, so it must bring its own leading comma:
        // with , "LevelDone": 3 the file reads {"tutor": 1, "LevelDone": 3}, and an empty string
        // still gives valid JSON.
        std::ofstream(dir + "/prefs.json") << R"({"tutor": 1)" << extraKeys << "}";
        return dir;
    }
    static game::PlayerController& Owl() { return *game::PlayerController::Instance; }
    static game::GameManager& Gm() { return *game::GameManager::Instance; }
    static std::string Text(GameSession& s, const std::string& path) {
        // Get returns null for a missing object or component, so the path must name an object that
        // carries a UiText.
        return s.Get<engine::UiText>(path)->text;
    }
    /// A living one of the level's own prey from the scene.
    static engine::Object* Prey(GameSession& s, int level) {
        engine::Object* group = s.Find("MissionPrey/Level" + std::to_string(level));
        // Testing group inside the condition makes a level without a prey group end in null, like
        // a group whose animals are all dead.
        for (size_t i = 0; group && i < group->transform().childCount(); ++i) {
            engine::Object& animal = group->transform().GetChild(i)->object();
            const auto* bot = animal.GetComponent<game::BotController>();
            if (bot && bot->healthCurrent > 0) return &animal;
        }
        return nullptr;
    }
    /// After a win: the development build's stand-in interstitial covers the screen until closed.
    static void CloseTheAd(GameSession& s) { ASSERT_TRUE(s.Press("AdService/AdCanvas/CloseButton")); }
    static void ExpectNoErrors() {
        for (const engine::LogLine& line : engine::Log::Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
};

// One session runs the whole chain, so each step rests on the progress the last one left: a
// refused kill, level 1 won, level 2 won, then the level list.
TEST_F(LevelChainScenario, LevelOneCountsOnlyInsideItsZoneAndLevelTwoFollowsBackToTheMenu) {
    GameSession s("menu", ReturningPlayer());
    s.Frames(2);
    ASSERT_TRUE(s.Press("Canvas/Modes/MissionsButton"));
    ASSERT_TRUE(s.Press("Canvas/Levels/Level1"));
    s.Frames(2);
    ASSERT_EQ(s.scene(), "game");
    ASSERT_EQ(Gm().playerInfo.LevelCurrent, 1);
    EXPECT_EQ(Text(s, "HUD/GameScreen/MissionHud/Title"), "Kill a mouse");
    EXPECT_EQ(Text(s, "HUD/GameScreen/MissionHud/Progress"), "Completed 0/1");

    // A mouse out on the meadow, well away from the zone.
    const auto* ground = s.Get<engine::Terrain>("Terrain");
    // Only x and z are chosen; the height is the terrain's at that spot plus 0.1, so the mouse
    // starts just above the ground.
    const engine::Vector3 meadow(30, ground->SampleHeight(30, -95) + 0.1f, -95);
    engine::Object* outside = s.world().InstantiateTemplate("BotRat", meadow, engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(outside, nullptr);
    OwlPilot pilot(s);
    ASSERT_TRUE(pilot.Hunt(*outside, 30));
    // A counted kill would show within these two frames, so the zero below means that it was
    // refused, not that it is late.
    s.Frames(2);
    EXPECT_FALSE(s.Get<game::TaskAuxScript>("MissionZone")->correct_zone);
    EXPECT_EQ(Owl().currentRat, 0) << "a kill outside the zone does not count";
    EXPECT_EQ(Gm().gameState, GameState::Play);

    engine::Object* inside = Prey(s, 1);
    ASSERT_NE(inside, nullptr);
    ASSERT_TRUE(pilot.Hunt(*inside, 60));
    EXPECT_TRUE(s.Get<game::TaskAuxScript>("MissionZone")->correct_zone);
    // The mouse counts itself on its own frame; the owl's mission check sees it on the next one.
    if (Gm().gameState != GameState::Win) s.Frames(1);
    EXPECT_EQ(Owl().currentRat, 1);
    ASSERT_EQ(Gm().gameState, GameState::Win);
    EXPECT_EQ(Text(s, "HUD/WinScreen/RewardText"), "100");
    EXPECT_EQ(Text(s, "HUD/GameScreen/MissionHud/Progress"), "Completed 1/1");

    CloseTheAd(s);
    ASSERT_TRUE(s.Press("HUD/WinScreen/NextButton"));
    s.Frames(2);
    ASSERT_EQ(Gm().playerInfo.LevelCurrent, 2);
    // The next-level button asked for an interstitial of its own.
    CloseTheAd(s);
    EXPECT_EQ(Text(s, "HUD/GameScreen/MissionHud/Title"), "Kill a rabbit");
    engine::Object* rabbit = Prey(s, 2);
    ASSERT_NE(rabbit, nullptr);
    ASSERT_TRUE(OwlPilot(s).Hunt(*rabbit, 60));
    if (Gm().gameState != GameState::Win) s.Frames(1);
    ASSERT_EQ(Gm().gameState, GameState::Win);
    EXPECT_EQ(Text(s, "HUD/WinScreen/RewardText"), "200");
    EXPECT_EQ(engine::Prefs::GetInt("LevelDone", 0), 2);
    EXPECT_EQ(engine::Prefs::GetInt("LevelCurrent", 0), 3);

    CloseTheAd(s);
    ASSERT_TRUE(s.Press("HUD/WinScreen/MenuButton"));
    s.Frames(2);
    ASSERT_EQ(s.scene(), "menu");
    EXPECT_TRUE(s.Find("Canvas/Levels")->activeSelf()) << "back to the level list";
    EXPECT_FALSE(s.Find("Canvas/Modes")->activeSelf());
    const auto sprite = [&](int level) {
        return s.Get<engine::UiImage>("Canvas/Levels/Level" + std::to_string(level))->sprite;
    };
    // With LevelDone at 2 the list shows three looks: the won levels 1 and 2, the open level 3 and
    // the locked level 4.
    EXPECT_EQ(sprite(1), "coin");
    EXPECT_EQ(sprite(2), "coin");
    EXPECT_EQ(sprite(3), "circle");
    EXPECT_EQ(sprite(4), "ring");
    // Press is true because the tap reaches the locked button; the unchanged scene is what proves
    // the lock.
    ASSERT_TRUE(s.Press("Canvas/Levels/Level4"));
    EXPECT_EQ(s.scene(), "menu") << "level 4 is still locked";
    ASSERT_TRUE(s.Press("Canvas/Levels/Level3"));
    s.Frames(1);
    EXPECT_EQ(s.scene(), "game");
    EXPECT_EQ(Gm().playerInfo.LevelCurrent, 3);
    ExpectNoErrors();
}

// Each case gets its own store and session. LevelDone is one less than the level, just enough to
// open it: level 7 starts from 6.
TEST_F(LevelChainScenario, EveryHuntingLevelOfTheSliceCanBeWonFromTheMenu) {
    struct Case {
        int level;
        const char* title;
        int kills;
    } cases[] = {
        {4, "Kill a snake", 1}, {7, "Kill 3 rabbits", 3}, {8, "Kill a wolf", 1}, {10, "Kill a fox", 1}};
    for (const Case& c : cases) {
        GameSession s("menu", ReturningPlayer(R"(, "LevelDone": )" + std::to_string(c.level - 1)));
        s.Frames(2);
        ASSERT_TRUE(s.Press("Canvas/Modes/MissionsButton"));
        ASSERT_TRUE(s.Press("Canvas/Levels/Level" + std::to_string(c.level)));
        s.Frames(2);
        ASSERT_EQ(s.scene(), "game") << c.level;
        EXPECT_EQ(Text(s, "HUD/GameScreen/MissionHud/Title"), c.title);
        OwlPilot pilot(s);
        for (int kill = 1; kill <= c.kills; ++kill) {
            // Prey skips animals without health, so each pass finds another one; level 7 needs
            // three such passes.
            engine::Object* prey = Prey(s, c.level);
            ASSERT_NE(prey, nullptr) << c.level << ": prey " << kill;
            ASSERT_TRUE(pilot.Hunt(*prey, 90)) << c.level << ": prey " << kill;
            s.Frames(2);
        }
        EXPECT_EQ(Gm().gameState, GameState::Win) << c.level;
        // The reward is 100 times the level number, so level 7 shows 700.
        EXPECT_EQ(Text(s, "HUD/WinScreen/RewardText"), std::to_string(c.level * 100));
        EXPECT_EQ(engine::Prefs::GetInt("LevelDone", 0), c.level);
        ExpectNoErrors();
    }
}

}  // namespace
}  // namespace quentest
