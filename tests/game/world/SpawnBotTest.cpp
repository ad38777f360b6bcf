// SpawnBot: the distance band, the population cap, the gap to other creatures, and what it makes.
#include "tests/game/CreatureFixture.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/creatures/BotController.h"
#include "game/world/SpawnBot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quentest {
namespace {

using engine::Vector3;

/// "_Bots" and a spawn point at (0, 0, z).
std::string Point(float z, bool village = false) {
    return R"({"name": "_Bots"}, {"name": "Point", "transform": {"position": [0, 0, )" + std::to_string(z) +
           R"(]}, "components": [{"type": "SpawnBot", "isSpawnerInVillage": )" +
           (village ? "true" : "false") + "}]}";
}

/// `count` plain "Animal" objects in a row from `at`, `spacing` apart, each entry led by a comma.
std::string Animals(int count, Vector3 at, float spacing = 6) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += R"(, {"name": "Other)" + std::to_string(i) +
               R"(", "tag": "Animal", "transform": {"position": [)" +
               std::to_string(at.x + spacing * static_cast<float>(i)) + ", " + std::to_string(at.y) + ", " +
               std::to_string(at.z) + "]}}";
    }
    return out;
}

// Places one point at a chosen distance and calls CreateBot on it directly; the creatures made are
// counted as children of _Bots. The Animals() objects are loaded at the top level, so they add to
// the population but not to Spawned().
class SpawnBotTest : public CreatureFixture {
protected:
    /// The owl at the origin and a point `distance` ahead of it, plus `more` JSON entries (", {...}").
    void Place(float distance, bool village = false, const std::string& more = "") {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Point(distance, village) + more));
        MoveOwl({0, 0, 0});
        Frames(1);
    }
    game::SpawnBot& point() { return *Get<game::SpawnBot>("Point"); }
    int Spawned() { return static_cast<int>(Find("_Bots")->transform().childCount()); }
};

TEST_F(SpawnBotTest, CreationSetsTheBandTheCapAndItsLinks) {
    for (const bool village : {false, true}) {
        Place(50, village);
        // Both limits are squared distances: 120 squared here, 30 squared below.
        EXPECT_FLOAT_EQ(point().dhi, 14400);
        EXPECT_FLOAT_EQ(point().dlow, 900);
        EXPECT_FLOAT_EQ(point().timer, 1);
        EXPECT_EQ(point().max, village ? 21 : 17);
        EXPECT_EQ(point().searchTag, "Animal");
        EXPECT_EQ(point().trBots.get(), &Find("_Bots")->transform());
        EXPECT_EQ(point().pl.get(), &Find("Player")->transform());
        EXPECT_EQ(point().plc.get(), &owl());
    }
}

TEST_F(SpawnBotTest, OnlyPointsStrictlyInsideTheBandSpawn) {
    // Both ends are excluded: 30 gives 900, equal to dlow, and 120 gives 14400, equal to dhi, so
    // neither spawns, while 30.1 (906.01) and 119.9 (14376.01) do.
    struct Case {
        float distance;
        bool spawns;
    } cases[] = {{29.9f, false}, {30, false}, {30.1f, true}, {119.9f, true}, {120, false}, {150, false}};
    for (const Case& c : cases) {
        Place(c.distance);
        point().CreateBot("BotRat", 0);
        EXPECT_EQ(Spawned(), c.spawns ? 1 : 0) << c.distance;
    }
}

TEST_F(SpawnBotTest, AFullPopulationBlocksAllButVillagePointsUpToTwentyOne) {
    // The cap is reached when the count equals it: 16 others are below 17, 17 are not, while a
    // village point goes on at 20 and stops at 21.
    struct Case {
        int others;
        bool village;
        bool spawns;
    } cases[] = {
        {16, false, true}, {17, false, false}, {17, true, true}, {20, true, true}, {21, true, false}};
    for (const Case& c : cases) {
        // The row starts at x = -300 and, with 21 objects 6 apart, ends at -180, so none is close
        // enough to block the point by distance.
        Place(50, c.village, Animals(c.others, {-300, 0, 0}));
        point().CreateBot("BotRat", 0);
        EXPECT_EQ(Spawned(), c.spawns ? 1 : 0) << c.others << " " << c.village;
        // The list is taken before the new creature exists: after 16 others and one rat it still
        // holds 16.
        EXPECT_EQ(static_cast<int>(owl().animals.size()), c.others) << "the owl gets the list counted before";
    }
}

TEST_F(SpawnBotTest, ACreatureWithinAboutFourAndAHalfUnitsBlocksThePoint) {
    // Squared, 4 gives 16 and blocks, 4.5 gives 20.25 and does not. A creature almost on the
    // point, at 0.01, does not block either, though one at 0.5 does, so the blocking range has a
    // lower end as well.
    struct Case {
        float gap;
        bool spawns;
    } cases[] = {{4, false}, {4.5f, true}, {0.01f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        Place(50, false, Animals(1, {c.gap, 0, 50}));
        point().CreateBot("BotRat", 0);
        EXPECT_EQ(Spawned(), c.spawns ? 1 : 0) << c.gap;
    }
}

TEST_F(SpawnBotTest, ACreatureIsTheTemplateByItsExactNameRaisedAndTurnedUnderTheBots) {
    Place(50);
    point().CreateBot("BotWolf", 0);
    ASSERT_EQ(Spawned(), 1);
    engine::Object* wolf = &Find("_Bots")->transform().GetChild(0)->object();
    EXPECT_EQ(wolf->name, "BotWolf");
    EXPECT_EQ(point().g.get(), wolf);
    EXPECT_EQ(wolf->GetComponent<game::BotController>()->botType, game::BotController::WOLF);
    EXPECT_NEAR(wolf->transform().position().y, 0.1f, 1e-5);
    const Vector3 euler = wolf->transform().eulerAngles();
    // The test does not fix the angle, only its form: whole degrees about y, up to 358, with no
    // tilt about x or z.
    EXPECT_NEAR(euler.y, std::round(euler.y), 1e-3);
    EXPECT_LE(euler.y, 358.001f);
    EXPECT_NEAR(euler.x, 0, 1e-3);
    EXPECT_NEAR(euler.z, 0, 1e-3);
}

TEST_F(SpawnBotTest, AMissingTemplateMakesNothingAndSaysSoOnce) {
    Place(50);
    point().CreateBot("BotDragon", 0);
    point().CreateBot("BotDragon", 0);
    EXPECT_EQ(Spawned(), 0);
    // Two calls, one line: the missing name is reported once, and below the error level.
    EXPECT_EQ(CountLogged("BotDragon"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(SpawnBotTest, BeforeItsFirstFrameThePointHandsTheOwlItsAnimals) {
    FreshWorld();
    ASSERT_TRUE(LoadWith(Point(50) + Animals(3, {-300, 0, 0})));
    // Emptied after loading, so the three animals found later must come from the frame that
    // follows.
    owl().animals.clear();
    Frames(1);
    EXPECT_EQ(owl().animals.size(), 3u);
}

TEST_F(SpawnBotTest, AMarkerDrawnInTheEditorIsInvisibleInPlay) {
    FreshWorld();
    ASSERT_TRUE(
        LoadWith(R"({"name": "Marker", "components": [{"type": "MeshRenderer"}, {"type": "SpawnBot"}]})"));
    Frames(1);
    // Loaded with a transform, a renderer and the point; two left means the renderer was removed.
    EXPECT_EQ(Find("Marker")->components().size(), 2u) << "its transform and the point remain";
}

}  // namespace
}  // namespace quentest
