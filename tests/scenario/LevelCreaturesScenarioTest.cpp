// Levels 5, 6 and 11 to 15 played from the menu with the owl's controls, and a level lost to an eagle.
#include "tests/common/Scenario.h"
#include "tests/scenario/GameSession.h"
#include "tests/scenario/OwlPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/creatures/Bird.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotController.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>

namespace quentest {
namespace {

using game::GameState;

// Fights the levels whose creatures stand under LevelCreatures, from the menu to a win, and plays
// one of them to a defeat. PlayerBefore writes a store that unlocks the level, Open taps the way
// into it, and NearestOf supplies the living creature that an OwlPilot then hunts. The
// parameterised test repeats the hunt for its CreatureLevel row until the kills are made or play
// ends; the last test lets an eagle kill a hovering owl instead. The outcome is read from the
// GameManager instance and the preference store while the session is still alive.
class LevelCreaturesScenario : public ::testing::Test {
protected:
    /// A player who has seen the tutorial, has won every level before `level`, and has `extraKeys`.
    static std::string PlayerBefore(int level, const std::string& extraKeys = "") {
        std::string dir = FreshDataDir();
        std::filesystem::create_directories(dir);
        // The minus binds tighter than the stream operator, so level 11 with its upgrade gives
        // {"tutor": 1, "LevelDone": 10, "healthLvl": 5}; extraKeys brings its own leading comma.
        std::ofstream(dir + "/prefs.json")
            << R"({"tutor": 1, "LevelDone": )" << level - 1 << extraKeys << "}";
        return dir;
    }
    /// From the menu into `level`, as a player's taps would go.
    static void Open(GameSession& s, int level) {
        s.Frames(2);
        ASSERT_TRUE(s.Press("Canvas/Modes/MissionsButton"));
        ASSERT_TRUE(s.Press("Canvas/Levels/Level" + std::to_string(level)));
        s.Frames(2);
        ASSERT_EQ(s.scene(), "game");
        ASSERT_EQ(Gm().playerInfo.LevelCurrent, level);
    }
    static game::GameManager& Gm() { return *game::GameManager::Instance; }
    static game::PlayerController& Owl() { return *game::PlayerController::Instance; }
    static std::string Text(GameSession& s, const std::string& path) {
        return s.Get<engine::UiText>(path)->text;
    }
    static bool Alive(const engine::Object& creature) {
        // Creatures keep their health in one of two components: a Bot decides when there is one,
        // else a BotController does, and an object with neither counts as dead.
        if (const auto* bot = creature.GetComponent<game::Bot>()) return bot->Health() > 0;
        const auto* animal = creature.GetComponent<game::BotController>();
        return animal && animal->healthCurrent > 0;
    }
    /// The living creature of `group` nearest to the mission zone, where the arrow leads the player.
    static engine::Object* NearestOf(GameSession& s, const std::string& group) {
        engine::Object* parent = s.Find(group);
        engine::Object* best = nullptr;
        // Starting from infinity lets the first living creature pass the comparison; with none
        // alive, or no such group, best stays null.
        float bestDistance = std::numeric_limits<float>::infinity();
        const engine::Vector3 zone = s.Find("MissionZone")->transform().position();
        for (size_t i = 0; parent && i < parent->transform().childCount(); ++i) {
            engine::Object& creature = parent->transform().GetChild(i)->object();
            const float distance = glm::distance(creature.transform().position(), zone);
            if (Alive(creature) && distance < bestDistance) {
                best = &creature;
                bestDistance = distance;
            }
        }
        return best;
    }
    static void ExpectNoErrors() {
        for (const engine::LogLine& line : engine::Log::Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
};

// One row of the parameterised test; upgrades is JSON text pasted into the store, so it starts
// with a comma or is empty.
struct CreatureLevel {
    int level;
    const char* title;
    /// How many of the level's creatures must die.
    int kills;
    /// Saved upgrades: the later levels are fought by an owl that has bought some health.
    const char* upgrades;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CreatureLevel; without it a failure would print the row's raw bytes.
void PrintTo(const CreatureLevel& c, std::ostream* os) {
    *os << "level " << c.level;
}

class CreatureLevelScenario : public LevelCreaturesScenario,
                              public ::testing::WithParamInterface<CreatureLevel> {};

TEST_P(CreatureLevelScenario, IsWonFromTheMenuByBitingItsCreatures) {
    const CreatureLevel& c = GetParam();
    GameSession s("menu", PlayerBefore(c.level, c.upgrades));
    Open(s, c.level);
    EXPECT_EQ(Text(s, "HUD/GameScreen/MissionHud/Title"), c.title);
    for (int other : {5, 6, 11, 12, 13, 14, 15}) {
        if (other == c.level) continue;
        // Null means that another level's group has no living creature, so a win here can't come
        // from a fight that belongs to a different level.
        EXPECT_EQ(NearestOf(s, "LevelCreatures/Level" + std::to_string(other)), nullptr) << other;
    }
    OwlPilot pilot(s);
    const std::string group = "LevelCreatures/Level" + std::to_string(c.level);
    // Leaving the loop when play ends keeps a decided level from asking for more prey; the check
    // after it then tells a win from a loss. Level 12 takes up to five passes.
    for (int kill = 1; kill <= c.kills && Gm().gameState == GameState::Play; ++kill) {
        engine::Object* creature = NearestOf(s, group);
        ASSERT_NE(creature, nullptr) << "creature " << kill;
        ASSERT_TRUE(pilot.Hunt(*creature, 150))
            << "creature " << kill << ", owl health " << Owl().healthCurrent;
        s.Frames(2);
    }
    ASSERT_EQ(Gm().gameState, GameState::Win) << "owl health " << Owl().healthCurrent;
    EXPECT_EQ(Text(s, "HUD/WinScreen/RewardText"), std::to_string(c.level * 100));
    EXPECT_EQ(engine::Prefs::GetInt("LevelDone", 0), c.level);
    ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CreatureLevelScenario,
    ::testing::Values(
        CreatureLevel{5, "Kill a chicken at the Southern Village", 1, ""},
        CreatureLevel{6, "Kill an eagle", 1, ""},
        CreatureLevel{11, "Kill a Giant Bear in the Eastern Mountains", 1, R"(, "healthLvl": 5)"},
        CreatureLevel{12, "Kill flock of 5 eagles", 5, R"(, "healthLvl": 3)"},
        CreatureLevel{13, "Kill a Giant Snake at the Northern Mountains", 1, R"(, "healthLvl": 4)"},
        CreatureLevel{14, "Kill pack of 5 bears near the Lake", 5, R"(, "healthLvl": 8)"},
        CreatureLevel{15, "Kill a Giant Wolf", 1, R"(, "healthLvl": 5)"}),
    [](const ::testing::TestParamInfo<CreatureLevel>& param) {
        // Ends the test names in Level5 or Level12 instead of a bare index. GoogleTest requires
        // these names to be unique, so a level may have one row only.
        return "Level" + std::to_string(param.param.level);
    });

TEST_F(LevelCreaturesScenario, AnAngryEagleKillsALevelOneOwlAndTheLevelIsLost) {
    GameSession s("menu", PlayerBefore(6));
    Open(s, 6);
    ASSERT_EQ(Owl().healthMax, 100) << "an owl without upgrades";
    engine::Object* eagle = s.Find("LevelCreatures/Level6/BotEagle1");
    ASSERT_NE(eagle, nullptr);
    eagle->GetComponent<game::Bird>()->agressive = true;
    // The owl flies up to it and then only hovers there.
    OwlPilot pilot(s);
    const engine::Object& owl = *s.Find("Player");
    // Confined while the owl is far, the eagle waits at its post.
    ASSERT_TRUE(pilot.Reach(eagle->transform().position(), 120, [&] {
        return glm::distance(owl.transform().position(), eagle->transform().position()) < 12;
    }));
    // Gives the eagle up to 60 game seconds, checked once a second, and stops as soon as the level
    // is decided.
    for (int second = 0; second < 60 && Gm().gameState == GameState::Play; ++second) s.Simulate(1);
    EXPECT_EQ(Gm().gameState, GameState::Lose);
    EXPECT_EQ(Owl().healthCurrent, 25) << "a lost level leaves the owl with 25";
    // PlayerBefore(6) stored 5, and the loss must not raise it.
    EXPECT_EQ(engine::Prefs::GetInt("LevelDone", 0), 5);
    ExpectNoErrors();
}

}  // namespace
}  // namespace quentest
