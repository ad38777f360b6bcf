// A hunt end to end through the headless runner: the owl flies to a rat, bites it dead and eats it.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

TEST(HuntScenario, TheOwlFliesToARatBitesItDeadAndEatsItsCarcass) {
    ScenarioSetup setup;
    setup.dataDir = FreshDataDir();
    // A returning player in survival mode, where every kill counts (the level has no zone).
    std::filesystem::create_directories(setup.dataDir);
    std::ofstream(std::filesystem::path(setup.dataDir) / "prefs.json")
        << R"({"tutor": 1, "LevelCurrent": 0, "GAMEMODE": 1})";
    // The meadow's rat stands still 8 units ahead of the owl's start. A slow flight brings it into the
    // front probe; the bite's lunge carries the owl past the carcass, so it backs up before the meal.
    setup.script =
        "set MeadowAnimals/BotRat/BotController.speedAnimal 0\n"
        "set MeadowAnimals/BotRat/BotController.turnSpeed 0\n"
        "set GameManager/PlayerController.foodCurrent 50\n"
        "at 0.5 axis Vertical 0.5\n"
        "at 1.6 axis Vertical 0\n"
        "at 2.4 dump Player/trforward/PlayerTriggerCollider.coltag\n"
        "at 2.5 click CombatButtons/BiteButton\n"
        "at 2.7 dump MeadowAnimals/FOODRAT/BotController.isded\n"
        "at 2.7 dump HUD/Rewards/Label0/UiText.text\n"
        "at 3.3 axis Vertical -0.5\n"
        "at 4.2 axis Vertical 0\n"
        "at 5 click CombatButtons/FoodButton\n"
        "dump GameManager/GameManager.playerInfo.xpCurrency\n"
        "dump GameManager/GameManager.playerInfo.XP\n"
        "dump GameManager/PlayerController.currentRat\n"
        "dump GameManager/PlayerController.foodCurrent\n"
        "dump GameManager/MissionManager.killCurrent\n"
        "dump Player/trforward/PlayerTriggerCollider.colobj\n";
    setup.seconds = 5.5;
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& fields = run.dump["fields"];
    EXPECT_EQ(fields["Player/trforward/PlayerTriggerCollider.coltag@2.4"], "Animal");
    EXPECT_EQ(fields["MeadowAnimals/FOODRAT/BotController.isded@2.7"], true);
    EXPECT_EQ(fields["HUD/Rewards/Label0/UiText.text@2.7"], "+10 XP +10 gold") << "rising from the kill";
    // The rat pays 10 gold and 10 experience; the meal 20 experience more.
    EXPECT_EQ(fields["GameManager/GameManager.playerInfo.xpCurrency"], 10);
    EXPECT_EQ(fields["GameManager/GameManager.playerInfo.XP"], 30);
    EXPECT_EQ(fields["GameManager/PlayerController.currentRat"], 1);
    EXPECT_EQ(fields["GameManager/MissionManager.killCurrent"], 1);
    // 50, less one hunger tick of 2 at 4 s, plus the meal's 20.
    EXPECT_EQ(fields["GameManager/PlayerController.foodCurrent"], 68);
    EXPECT_TRUE(fields["Player/trforward/PlayerTriggerCollider.colobj"].is_null()) << "the carcass is gone";
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

}  // namespace
}  // namespace quentest
