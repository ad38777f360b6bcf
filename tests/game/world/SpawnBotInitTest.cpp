// SpawnBotInit and the eagle controllers: the cursor over the points and the kind drawn for each number.
#include "tests/game/CreatureFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "game/world/BirdSpawnInit.h"
#include "game/world/MountainBirdSpawnInit.h"
#include "game/world/SpawnBot.h"
#include "game/world/SpawnBotInit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace quentest {
namespace {

// Builds a controller over three spawn points in a fresh scene, then checks how it moves over them
// and what it makes there. A scene has to be loaded first, since the accessors and Kinds() look
// objects up by name. Frames() drives the controller's own cycle, in which it draws the number
// itself. Kinds() instead passes each number straight to CreateBot at point 0, so its result can
// be compared with a whole table.
class SpawnBotInitTest : public CreatureFixture {
protected:
    /// A controller of type `controller` over three points 50, 60 and 200 units ahead of the owl.
    void Controller(const std::string& controller, const std::string& pointFields = "", int step = 1,
                    float dist = 10000) {
        FreshWorld();
        std::string points;
        int i = 0;
        // Squared, these are 2500, 3600 and 40000, so the default dist of 10000 takes in the first
        // two points and leaves out the third.
        for (const float z : {50.0f, 60.0f, 200.0f}) {
            points += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                      R"(", "transform": {"position": [0, 0, )" + std::to_string(z) +
                      R"(]}, "components": [{"type": "SpawnBot")" + pointFields + "}]}";
            ++i;
        }
        ASSERT_TRUE(LoadWith(R"({"name": "_Bots"}, {"name": "Spawners", "components": [{"type": ")" +
                             controller + R"(", "step": )" + std::to_string(step) + R"(, "dist": )" +
                             std::to_string(dist) + R"(}], "children": [)" + points + "]}"));
        MoveOwl({0, 0, 0});
    }
    game::SpawnBotInit& controller() { return *Get<game::SpawnBotInit>("Spawners"); }
    game::SpawnBot& spawn(int i) { return *Get<game::SpawnBot>("Spawners/P" + std::to_string(i)); }

    /// What each drawn number makes at point 0, the creature removed again after each draw.
    std::map<int, std::string> Kinds() {
        std::map<int, std::string> made;
        engine::Transform& bots = Find("_Bots")->transform();
        for (int r = 1; r < 280; ++r) {
            controller().CreateBot(spawn(0), r);
            // A number that makes nothing gets no entry, so comparing whole maps also proves that
            // the numbers left out create no creature.
            if (bots.childCount() == 0) continue;
            engine::Object& creature = bots.GetChild(0)->object();
            made[r] = creature.name;
            // Removed at once, because a creature still under _Bots would be child 0 again for the
            // next number and be recorded under that one too.
            engine::World::Current().DestroyImmediate(&creature);
        }
        return made;
    }
};

TEST_F(SpawnBotInitTest, BeforeTheFirstFrameItCollectsItsPointsInOrder) {
    Controller("SpawnBotInit");
    Frames(1);
    ASSERT_EQ(controller().spawns.size(), 3u);
    // The last index, not the count, of the three points.
    EXPECT_EQ(controller().n, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controller().spawns[static_cast<size_t>(i)].get(), &spawn(i));
        EXPECT_EQ(controller().vspawns[static_cast<size_t>(i)], spawn(i).transform().position());
        EXPECT_EQ(controller().gospawns[static_cast<size_t>(i)].get(), &spawn(i).object());
    }
    EXPECT_EQ(controller().playertr.get(), &Find("Player")->transform());
}

TEST_F(SpawnBotInitTest, TheCursorCyclesStepPointsAFrameAndDrawsOnlyNearTheOwl) {
    Controller("SpawnBotInit", "", 2, 3700);  // points 0 and 1 are within about 60.8 units, point 2 is not
    // With step 2 the three frames visit points 1 and 2, then 0 and 1, then 2 and 0.
    Frames(1);
    EXPECT_EQ(controller().x, 2);
    Frames(1);
    EXPECT_EQ(controller().x, 1) << "0 after 2, then 1";
    const int32_t drawn = controller().rnd;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 279);
    Frames(1);
    EXPECT_EQ(controller().x, 0);
    // d belongs to the point visited last, here point 0: 50 squared.
    EXPECT_FLOAT_EQ(controller().d, 2500);
}

TEST_F(SpawnBotInitTest, TheGroundControllerMakesTheWildKinds) {
    Controller("SpawnBotInit");
    Frames(1);
    // Rabbit and rat hold three numbers each, the others one; 8 and 10, like the rest up to 279,
    // make nothing.
    const std::map<int, std::string> expected = {
        {5, "BotBear"},  {6, "BotWolf"},   {7, "BotFox"},     {9, "BotSnake"},   {11, "BotStag"},
        {13, "BotBoar"}, {15, "BotHorse"}, {17, "BotRabbit"}, {18, "BotRabbit"}, {19, "BotRabbit"},
        {22, "BotRat"},  {23, "BotRat"},   {24, "BotRat"},
    };
    EXPECT_EQ(Kinds(), expected);
}

TEST_F(SpawnBotInitTest, VillagePointsMakeChickensGoatsMenAndIfAllowedHorses) {
    std::map<int, std::string> village;
    for (int r = 2; r <= 7; ++r) village[r] = "BotChicken";
    for (int r = 10; r <= 15; ++r) village[r] = "BotGoat";
    for (int r = 18; r <= 24; ++r) village[r] = "BotMan";
    // The village table replaces the wild one: 5 is a chicken here, not a bear, and 9 makes no
    // snake.
    Controller("SpawnBotInit", R"(, "isSpawnerInVillage": true)");
    Frames(1);
    EXPECT_EQ(Kinds(), village);
    for (int r = 27; r <= 31; ++r) village[r] = "BotHorse";
    Controller("SpawnBotInit", R"(, "isSpawnerInVillage": true, "spawnHorsesInVillage": true)");
    Frames(1);
    EXPECT_EQ(Kinds(), village);
}

TEST_F(SpawnBotInitTest, EagleControllersMakeAnEagleOnTheirOwnNumber) {
    // The eagle's own template comes later; a stand-in in a private asset folder takes its place.
    const std::filesystem::path assets = std::filesystem::temp_directory_path() / "quen_spawn_eagle";
    std::filesystem::create_directories(assets / "templates");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // template is read from it.
    std::ofstream(assets / "templates" / "BotEagle.json") << R"({"name": "BotEagle", "tag": "Bot"})";
    const std::string root = engine::Assets::Root();
    for (const auto& [type, number] :
         {std::pair{"BirdSpawnInit", 5}, std::pair{"MountainBirdSpawnInit", 3}}) {
        Controller(type);
        Frames(1);
        engine::Assets::SetRoot(assets.string());
        const std::map<int, std::string> expected = {{number, "BotEagle"}};
        EXPECT_EQ(Kinds(), expected) << type;
        // Put back before the next controller loads its scene; the check above is an EXPECT, so a
        // mismatch still reaches this line.
        engine::Assets::SetRoot(root);
    }
}

TEST_F(SpawnBotInitTest, AControllerWithoutPointsDoesNothing) {
    FreshWorld();
    ASSERT_TRUE(LoadWith(
        R"({"name": "Spawners", "components": [{"type": "SpawnBotInit", "step": 3, "dist": 1e9}]})"));
    Frames(3);
    // -1 goes with an empty list, and the cursor stays at 0 even with a step of 3.
    EXPECT_EQ(controller().n, -1);
    EXPECT_EQ(controller().x, 0);
}

}  // namespace
}  // namespace quentest
