// Levels 3 and 9 played from the menu with the owl's controls: the magic flower under its wizard guard,
// and the big fish on the Lake; and survival's guarded water cache on the mountain pass.
#include "tests/common/Scenario.h"
#include "tests/scenario/GameSession.h"
#include "tests/scenario/OwlPilot.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/creatures/Wizard.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

using game::GameState;

class QuestLevelsScenario : public ::testing::Test {
protected:
    /// Opens the menu as a player who has seen the tutorial and won `levelsDone` levels.
    void OpenMenu(int levelsDone) {
        const std::string dir = FreshDataDir();
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/prefs.json") << R"({"tutor": 1, "LevelDone": )" << levelsDone << "}";
        session = std::make_unique<GameSession>("menu", dir);
        session->Frames(2);
    }
    /// Enters `level` from the menu as a player who has won every level before it.
    void Enter(int level) {
        OpenMenu(level - 1);
        ASSERT_TRUE(session->Press("Canvas/Modes/MissionsButton"));
        ASSERT_TRUE(session->Press("Canvas/Levels/Level" + std::to_string(level)));
        session->Frames(2);
        ASSERT_EQ(session->scene(), "game");
        ASSERT_EQ(Gm().playerInfo.LevelCurrent, level);
    }
    /// Flies the owl into the item at `path` until the level is won.
    bool FlyInto(const std::string& path) {
        const engine::Vector3 item =
            session->Find(path)->transform().position() + engine::Vector3(0, 0.6f, 0);
        return OwlPilot(*session).Reach(item, 150, [] { return Gm().gameState == GameState::Win; });
    }
    std::string Text(const std::string& path) { return session->Get<engine::UiText>(path)->text; }
    static game::GameManager& Gm() { return *game::GameManager::Instance; }
    static game::PlayerController& Owl() { return *game::PlayerController::Instance; }
    static void ExpectNoErrors() {
        for (const engine::LogLine& line : engine::Log::Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(QuestLevelsScenario, TheMagicFlowerIsWonPastItsWizardGuardWhichFightsBack) {
    Enter(3);
    EXPECT_EQ(Text("HUD/GameScreen/MissionHud/Title"), "Find a magic flower in the Northern Village");
    EXPECT_FALSE(session->Find("WizardCamps/FlowerGuardWizards")->activeSelf())
        << "asleep until the owl comes";
    EXPECT_EQ(session->Find("QuestItems/BigFish"), nullptr) << "the fish belongs to level 9";
    // Down near the flower first, a few seconds there: its guards come at the owl and strike.
    const engine::Vector3 flower = session->Find("QuestItems/MagicFlower")->transform().position();
    const engine::Vector3 beside = flower + engine::Vector3(0, 0.6f, -12);
    OwlPilot pilot(*session);
    ASSERT_TRUE(pilot.Reach(beside, 150, [&] {
        return glm::distance(session->Find("Player")->transform().position(), beside) < 1.5f;
    }));
    ASSERT_TRUE(session->Find("WizardCamps/FlowerGuardWizards")->activeSelf()) << "woken by the owl";
    session->Simulate(6);
    EXPECT_LT(Owl().healthCurrent, Owl().healthMax - 5) << "the guard fought back";
    EXPECT_TRUE(session->Get<game::Wizard>("WizardCamps/FlowerGuardWizards/Wizard2")->anim->GetBool("Agrro"));
    // A prepared owl beats a guard: bitten to death, it counts and pays nothing.
    const int32_t gold = Gm().playerInfo.xpCurrency;
    ASSERT_TRUE(pilot.Hunt(*session->Find("WizardCamps/FlowerGuardWizards/Wizard2"), 60))
        << Owl().healthCurrent << " "
        << session->Get<game::Wizard>("WizardCamps/FlowerGuardWizards/Wizard2")->hp << " "
        << static_cast<int>(Gm().gameState) << " " << Owl().energyCurrent;
    EXPECT_EQ(Owl().currentWizard, 1);
    EXPECT_EQ(Gm().playerInfo.xpCurrency, gold);
    ASSERT_TRUE(FlyInto("QuestItems/MagicFlower"));
    EXPECT_GT(Owl().healthCurrent, 0);
    EXPECT_EQ(Text("HUD/WinScreen/RewardText"), "300");
    EXPECT_EQ(engine::Prefs::GetInt("LevelDone", 0), 3);
    ExpectNoErrors();
}

TEST_F(QuestLevelsScenario, TheBigFishIsWonOnTheLake) {
    Enter(9);
    EXPECT_EQ(Text("HUD/GameScreen/MissionHud/Title"), "Find a big fish in the Lake");
    EXPECT_EQ(session->Find("QuestItems/MagicFlower"), nullptr) << "the flower belongs to level 3";
    ASSERT_TRUE(FlyInto("QuestItems/BigFish"));
    EXPECT_EQ(Text("HUD/WinScreen/RewardText"), "900");
    EXPECT_EQ(engine::Prefs::GetInt("LevelDone", 0), 9);
    ExpectNoErrors();
}

TEST_F(QuestLevelsScenario, InSurvivalTheWizardsOfThePassGuardAWaterCacheTheOwlCanDrinkFrom) {
    OpenMenu(0);
    ASSERT_TRUE(session->Press("Canvas/Modes/SurvivalButton"));
    session->Frames(2);
    ASSERT_EQ(session->scene(), "game");
    const std::string barrel = "SurvivalCaches/PassCache/FOODWaterBarrel102";
    ASSERT_TRUE(session->Find(barrel)->activeInHierarchy()) << "the cache is there in survival";
    Owl().waterCurrent = 10;
    const engine::Vector3 at =
        session->Find(barrel)->transform().position() + engine::Vector3(0, 0.8f, -1.4f);
    ASSERT_TRUE(OwlPilot(*session).Reach(
        at, 150, [&] { return session->Find("CombatButtons/FoodButton")->activeSelf(); }));
    EXPECT_TRUE(session->Find("WizardCamps/MountainPassCampWizards")->activeSelf()) << "its guards are awake";
    ASSERT_TRUE(session->Press("CombatButtons/FoodButton"));
    EXPECT_EQ(session->Find(barrel)->tag, "Untagged") << "drunk empty";
    EXPECT_GT(Owl().waterCurrent, 10);
    ExpectNoErrors();
}

}  // namespace
}  // namespace quentest
