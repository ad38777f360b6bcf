// PlayerController's missions: titles, progress lines, the per-level win rules, loss and survival.
#include "tests/game/GameFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Prefs;
using game::GameManager;
using game::GameState;
using game::NPCType;
using game::PlayerController;

// Runs a player controller, a game manager, a mission zone and a small HUD from one scene, and
// checks how a stored level number becomes a mission. Enter rebuilds the world with the chosen
// level and mode, then the tests set counters or health on the controller, step frames, and read
// the outcome from the game state, labels, screens and preferences. The controller and manager are
// reached through their static instances, so a world has to be loaded before either accessor is
// used. The Win and Lose screens start inactive, so finding one active shows that the outcome was
// reached.
const char* kScene = R"({"objects": [
  {"name": "SoundPool", "components": [{"type": "Sounder"}]},
  {"name": "GameManager", "components": [
    {"type": "GameManager", "screenGame": {"ref": "Hud/Game"}, "screenWin": {"ref": "Hud/Win"},
     "screenLose": {"ref": "Hud/Lose"}},
    {"type": "PlayerController", "player": {"ref": "Player"}, "task_aux": {"ref": "Zone"},
     "TEXTMISS": {"ref": "Hud/Game/Title"}, "TEXTMISS2": {"ref": "Hud/Game/GameMenu/Title"},
     "TEXTINFO": {"ref": "Hud/Game/Progress"}}]},
  {"name": "Zone", "components": [
    {"type": "SphereCollider", "isTrigger": true},
    {"type": "TaskAuxScript", "positions": [[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],
      [0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]],
     "radiuses": [0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50]}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "Rigidbody"}, {"type": "SphereCollider"}],
   "children": [{"name": "MeshPlayer", "components": [{"type": "Animation", "model": "Owl"}]}]},
  {"name": "Hud", "children": [
    {"name": "Game", "children": [
      {"name": "Title", "components": [{"type": "UiText", "text": "title"}]},
      {"name": "Progress", "components": [{"type": "UiText", "text": "progress"}]},
      {"name": "GameMenu", "children": [{"name": "Title", "components": [{"type": "UiText", "text": "title"}]}]}]},
    {"name": "Win", "active": false},
    {"name": "Lose", "active": false}]}
]})";

class PlayerControllerMissionsTest : public GameFixture {
protected:
    // Starts a mission from scratch. The preferences are written before Load so that the scene's
    // components find them when they start, and the one frame afterwards lets them fill the
    // labels. Called again in a loop, it replaces the previous world, so no pointer or reference
    // may be kept across calls.
    void Enter(int levelCurrent, int gameMode = 0) {
        FreshWorld();
        Prefs::SetInt("tutor", 1);
        Prefs::SetInt("LevelCurrent", levelCurrent);
        Prefs::SetInt("GAMEMODE", gameMode);
        // ASSERT_TRUE returns from the enclosing function, so Enter has to return void, and a
        // failed load ends Enter but not the test that called it.
        ASSERT_TRUE(Load(kScene));
        Frames(1);
    }
    // Looks the instance up on each call, because every Enter brings a new controller.
    PlayerController& owl() { return *PlayerController::Instance; }
    GameManager& gm() { return *GameManager::Instance; }
    // The path is relative to Hud/Game and must name an object with a UiText, since the result is
    // dereferenced unchecked. "Title" and "GameMenu/Title" are two different labels.
    engine::UiText& Label(const char* path) { return *Get<engine::UiText>(std::string("Hud/Game/") + path); }
    std::string Title() { return Label("Title").text; }
    std::string Progress() { return Label("Progress").text; }
};

// Levels 1 to 15 each write a title and a 0/target line. Level 16 has no mission, so the labels
// keep the placeholder texts from the scene, "title" and "progress".
TEST_F(PlayerControllerMissionsTest, EachLevelShowsItsMissionInBothTitlesAndItsProgressLine) {
    struct Case {
        int level;
        const char* title;
        const char* progress;
    } cases[] = {
        {1, "Kill a mouse", "Completed 0/1"},
        {2, "Kill a rabbit", "Completed 0/1"},
        {3, "Find a magic flower in the Northern Village", "Completed 0/1"},
        {4, "Kill a snake", "Completed 0/1"},
        {5, "Kill a chicken at the Southern Village", "Completed 0/1"},
        {6, "Kill an eagle", "Completed 0/1"},
        {7, "Kill 3 rabbits", "Completed 0/3"},
        {8, "Kill a wolf", "Completed 0/1"},
        {9, "Find a big fish in the Lake", "Completed 0/1"},
        {10, "Kill a fox", "Completed 0/1"},
        {11, "Kill a Giant Bear in the Eastern Mountains", "Completed 0/1"},
        {12, "Kill flock of 5 eagles", "Completed 0/5"},
        {13, "Kill a Giant Snake at the Northern Mountains", "Completed 0/1"},
        {14, "Kill pack of 5 bears near the Lake", "Completed 0/5"},
        {15, "Kill a Giant Wolf", "Completed 0/1"},
        {16, "title", "progress"},
    };
    for (const Case& c : cases) {
        Enter(c.level);
        EXPECT_EQ(Title(), c.title) << c.level;
        EXPECT_EQ(Label("GameMenu/Title").text, c.title) << c.level;
        EXPECT_EQ(Progress(), c.progress) << c.level;
        EXPECT_EQ(Get<game::TaskAuxScript>("Zone")->ID, c.level);
        // The static instance has to refer to the controller of the world just loaded, not to one
        // left from the previous case.
        EXPECT_EQ(PlayerController::Instance.get(), Get<PlayerController>("GameManager"));
    }
}

// Each row pairs a level with the counter that decides it, as a pointer to member, so one loop can
// drive them all. Level 7 passes through 0/3, 1/3 and 2/3 while still in Play and is won at 3/3.
TEST_F(PlayerControllerMissionsTest, ACountedLevelIsWonInTheFrameItsCounterReachesTheTarget) {
    struct Case {
        int level;
        int32_t PlayerController::*counter;
        int32_t target;
    } cases[] = {
        {1, &PlayerController::currentRat, 1},        {2, &PlayerController::currentRabbit, 1},
        {4, &PlayerController::currentSnake, 1},      {5, &PlayerController::currentChicken, 1},
        {6, &PlayerController::currentEagle, 1},      {7, &PlayerController::currentRabbit, 3},
        {8, &PlayerController::currentWolf, 1},       {10, &PlayerController::currentFox, 1},
        {12, &PlayerController::currentEagleGang, 5}, {14, &PlayerController::currentBearGang, 5},
    };
    for (const Case& c : cases) {
        Enter(c.level);
        for (int32_t n = 0; n < c.target; ++n) {
            // The counter is set directly instead of through IncrementKilledBots, which keeps the
            // win rule separate from the counting.
            owl().*c.counter = n;
            Frames(1);
            EXPECT_EQ(gm().gameState, GameState::Play) << c.level << " at " << n;
            EXPECT_EQ(Progress(), "Completed " + std::to_string(n) + "/" + std::to_string(c.target));
        }
        owl().*c.counter = c.target;
        // A single frame has to be enough both to notice the target and to write the final
        // progress line.
        Frames(1);
        EXPECT_EQ(gm().gameState, GameState::Win) << c.level;
        EXPECT_EQ(Progress(), "Completed " + std::to_string(c.target) + "/" + std::to_string(c.target))
            << "the line is written in the frame of the win";
        EXPECT_FALSE(Find("Hud/Game/GameMenu")->activeSelf());
        EXPECT_TRUE(Find("Hud/Win")->activeSelf());
        // Winning stores the next level, for example 15 after level 14.
        EXPECT_EQ(Prefs::GetInt("LevelCurrent", 0), c.level + 1);
    }
}

// A counter that does not belong to the level must not win it, and levels 3, 11 and 15 ignore even
// a fitting creature's counter. On level 12 ordinary eagles do not stand in for the eagle gang,
// which has its own counter.
TEST_F(PlayerControllerMissionsTest, OtherKillsAndQuestLevelsNeverWinByCounting) {
    struct Case {
        int level;
        int32_t PlayerController::*counter;
    } cases[] = {{1, &PlayerController::currentRabbit}, {7, &PlayerController::currentRat},
                 {3, &PlayerController::currentRat},    {11, &PlayerController::currentBear},
                 {15, &PlayerController::currentWolf},  {12, &PlayerController::currentEagle}};
    for (const Case& c : cases) {
        Enter(c.level);
        // Nine is above the highest target of the counted levels, which is 5, so a wrongly wired
        // counter would win here.
        owl().*c.counter = 9;
        Frames(2);
        EXPECT_EQ(gm().gameState, GameState::Play) << c.level;
    }
}

// The loss also resets the owl's needs: health goes from -7 to 25, and food and energy end at 25,
// while water, set to 60, stays as it was.
TEST_F(PlayerControllerMissionsTest, DeathInAMissionLosesInTheSameFrameAndFreezesTheModel) {
    Enter(4);
    // A value below zero checks that death does not depend on hitting exactly 0.
    owl().healthCurrent = -7;
    owl().waterCurrent = 60;
    Frames(1);
    EXPECT_EQ(gm().gameState, GameState::Lose);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Find("Hud/Lose")->activeSelf());
    EXPECT_EQ(owl().healthCurrent, 25);
    EXPECT_EQ(owl().foodCurrent, 25);
    EXPECT_EQ(owl().energyCurrent, 25);
    EXPECT_EQ(owl().waterCurrent, 60);
    Frames(1);
    // The model is frozen by losing its Animation component, which is looked for one frame after
    // the loss.
    EXPECT_EQ(Get<engine::Animation>("Player/MeshPlayer"), nullptr);
    EXPECT_TRUE(Logged("Lose"));
}

// Mode 1 replaces the mission: the progress label is both disabled and emptied, and the zone
// already counts as correct with no level target.
TEST_F(PlayerControllerMissionsTest, SurvivalSaysSurviveHasNoProgressLineAndNoLoss) {
    Enter(0, 1);
    EXPECT_EQ(Title(), "SURVIVE");
    EXPECT_EQ(Label("GameMenu/Title").text, "SURVIVE");
    EXPECT_FALSE(Label("Progress").enabled());
    EXPECT_EQ(Progress(), "");
    EXPECT_TRUE(Get<game::TaskAuxScript>("Zone")->correct_zone);
    // Five rats would be more than enough for level 1, yet no win may follow here. Zero health in
    // the same frame must not bring a loss either.
    owl().currentRat = 5;
    owl().healthCurrent = 0;
    Frames(1);
    EXPECT_EQ(gm().gameState, GameState::Play);
    EXPECT_TRUE(owl().oneDeath) << "the owl respawns instead";
}

// Calls the counting method directly and steps no frame in between, so the win rules cannot
// interfere with the numbers.
TEST_F(PlayerControllerMissionsTest, EveryCreatureKindHasItsOwnKillCounter) {
    Enter(3);
    const std::pair<NPCType, int32_t PlayerController::*> kinds[] = {
        {NPCType::Rat, &PlayerController::currentRat},
        {NPCType::Rabbit, &PlayerController::currentRabbit},
        {NPCType::Alcatraz, &PlayerController::currentAlcatraz},
        {NPCType::Stag, &PlayerController::currentStag},
        {NPCType::Raven, &PlayerController::currentRaven},
        {NPCType::Magpie, &PlayerController::currentMagpie},
        {NPCType::Fox, &PlayerController::currentFox},
        {NPCType::Boar, &PlayerController::currentBoar},
        {NPCType::Bear, &PlayerController::currentBear},
        {NPCType::Wolf, &PlayerController::currentWolf},
        {NPCType::Horse, &PlayerController::currentHorse},
        {NPCType::Snake, &PlayerController::currentSnake},
        {NPCType::Chicken, &PlayerController::currentChicken},
        {NPCType::Goat, &PlayerController::currentGoat},
        {NPCType::Man, &PlayerController::currentMan},
        {NPCType::Wizard, &PlayerController::currentWizard},
        {NPCType::Eagle, &PlayerController::currentEagle},
        {NPCType::WolfGang, &PlayerController::currentWolfGang},
        {NPCType::FoxGang, &PlayerController::currentFoxGang},
        {NPCType::EagleGang, &PlayerController::currentEagleGang},
        {NPCType::BearGang, &PlayerController::currentBearGang},
    };
    for (const auto& [kind, counter] : kinds) {
        // Counting twice tells adding from merely setting to 1. Two kinds sharing a counter would
        // show up as well, because the second of them would read 4.
        owl().IncrementKilledBots(kind);
        owl().IncrementKilledBots(kind);
        EXPECT_EQ(owl().*counter, 2) << static_cast<int>(kind);
    }
    // Numbers that match none of the kinds above must be ignored, so every counter still has to
    // read 2 afterwards.
    owl().IncrementKilledBots(static_cast<NPCType>(21));
    owl().IncrementKilledBots(static_cast<NPCType>(-1));
    for (const auto& [kind, counter] : kinds) EXPECT_EQ(owl().*counter, 2) << static_cast<int>(kind);
}

// Quest levels have no counter to reach, so the win comes from this call. No frame is stepped
// before the checks, which means the state, the menu and the reward must all change inside it.
TEST_F(PlayerControllerMissionsTest, WinwinWinsAQuestLevel) {
    Enter(9);
    owl().WINWIN();
    EXPECT_EQ(gm().gameState, GameState::Win);
    EXPECT_FALSE(Find("Hud/Game/GameMenu")->activeSelf());
    EXPECT_EQ(gm().playerInfo.xpCurrency, 900);
}

}  // namespace
}  // namespace quentest
