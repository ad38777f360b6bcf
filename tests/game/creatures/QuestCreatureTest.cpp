// Quest creatures: their own level only, confinement, the zone that follows them, the win and the count.
#include "tests/game/CreatureFixture.h"

#include "engine/core/Time.h"
#include "game/creatures/Bird.h"
#include "game/creatures/BotController.h"
#include "game/creatures/ConfineBot.h"
#include "game/creatures/GiantCreature.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using engine::Vector3;
using game::GameState;

// Writes a vector as a JSON array, the form in which a transform's position is given.
std::string At(Vector3 p) {
    return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "]";
}

/// A walking wolf named "Quest" at `position` carrying the quest component `quest` (type and fields,
/// without braces) that drags the fixture's zone; it has a health bar child "Bar".
std::string QuestAnimal(Vector3 position, const std::string& quest) {
    // `quest` is pasted in right before `, "task"`, so it must hold at least one field and must
    // not end with a comma. The references go by name: renaming the object means changing
    // "Quest/Head", `botc` and `target` along with it.
    return R"({"name": "Quest", "tag": "Animal", "layer": "Animals", "transform": {"position": )" +
           At(position) +
           R"(}, "components": [
             {"type": "Rigidbody", "isKinematic": true},
             {"type": "BotController", "healthMax": 100, "damage": 7, "distToFollow": 10, "distToAttack": 2,
              "speedAnimal": 1, "iNeed": true, "head": {"ref": "Quest/Head"}},
             {)" +
           quest + R"(, "task": {"ref": "Zone"}, "target": {"ref": "Quest"}}],
           "children": [{"name": "Head", "transform": {"position": [0, 0.3, 0.3]}},
                        {"name": "Bar", "components": [{"type": "HealthIndicator", "botc": {"ref": "Quest"}}]}]})";
}

/// A calm eagle named "Quest" carrying `quest` the same way.
std::string QuestEagle(Vector3 position, const std::string& quest) {
    return R"({"name": "Quest", "tag": "Bot", "transform": {"position": )" + At(position) +
           R"(}, "components": [
             {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
             {"type": "Bird", "health": 100, "healthMax": 100, "walkSpeed": 1, "runSpeed": 2,
              "distToDestroy": 1e12, "distToFollow": 400, "distToAttack": 4, "damage": 7, "playerXP": 30},
             {)" +
           quest + R"(, "task": {"ref": "Zone"}, "target": {"ref": "Quest"}}]})";
}

class QuestCreatureTest : public CreatureFixture {
protected:
    // Looks the creature up afresh on each call under either name, and gives null once neither
    // exists. Callers that dereference the result need the creature to be present.
    engine::Object* quest() { return Find("Quest") ? Find("Quest") : Find("FOODQuest"); }
    // Sets the health field directly on whichever of the two components the creature has. Nothing
    // reacts until frames are run, so a test chooses the moment at which the death is noticed.
    void Kill() {
        if (auto* animal = quest()->GetComponent<game::BotController>()) animal->healthCurrent = 0;
        if (auto* eagle = quest()->GetComponent<game::Bird>()) eagle->health = 0;
    }
    Vector3 Where() { return quest()->transform().position(); }
};

TEST_F(QuestCreatureTest, OnAnotherLevelTheCreatureAndItsBarAreGoneBeforeTheFirstFrame) {
    // The fixture plays level 3; this creature belongs to level 5 and is already dead.
    ASSERT_TRUE(LoadWith(QuestAnimal({50, 0, 0}, R"("type": "ConfineBot", "levelNumber": 5)")));
    // Killed before any frame has run, so the level check has to come ahead of the death check. In
    // the other order this death could win level 3.
    Kill();
    Frames(1);
    EXPECT_EQ(quest(), nullptr);
    EXPECT_EQ(Find("Quest/Bar"), nullptr);
    EXPECT_EQ(gm().gameState, GameState::Play) << "a creature of another level never wins this one";
    EXPECT_EQ(gm().playerInfo.LevelCurrent, 3);
}

TEST_F(QuestCreatureTest, TheCreatureStaysHomeWhileTheOwlIsAHundredUnitsAwayOrMore) {
    ASSERT_TRUE(LoadWith(QuestAnimal({50, 0, 0}, R"("type": "ConfineBot", "levelNumber": 3)")));
    // A wolf walks 0.05 units a frame: from 100.5 units away it cannot come within 100 in one frame.
    MoveOwl({50, 0, 100.5f});
    Frames(1);
    // Home is read after one frame, once the creature has started up, and is then compared
    // exactly, so even a single step of 0.05 fails the test.
    const Vector3 home = Where();
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        ASSERT_EQ(Where(), home) << frame;
    }
    // Just inside the limit of 100 units, where the creature must be released.
    MoveOwl({50, 0, 99.9f});
    Simulate(2);
    EXPECT_NE(Where(), home) << "free to walk while the owl is near";
}

TEST_F(QuestCreatureTest, TheMissionZoneFollowsTheCreature) {
    ASSERT_TRUE(LoadWith(QuestAnimal({50, 0, 0}, R"("type": "ConfineBot", "levelNumber": 3)")));
    // At 20 units the owl is well within 100, so confinement does not hold the creature still.
    MoveOwl({50, 0, 20});
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // An exact match in each frame: a zone that trailed one frame behind a moving creature
        // would fail here.
        ASSERT_EQ(Find("Zone")->transform().position(), Where()) << frame;
    }
}

TEST_F(QuestCreatureTest, AConfinedCreaturesDeathWinsTheLevelOnce) {
    struct Case {
        const char* name;
        std::string creature;
    } cases[] = {{"animal", QuestAnimal({50, 0, 0}, R"("type": "ConfineBot", "levelNumber": 3)")},
                 {"eagle", QuestEagle({50, 50, 0}, R"("type": "ConfineBotEagle", "levelNumber": 3)")}};
    for (const Case& c : cases) {
        FreshWorld();
        // The first case's win saved the next level.
        engine::Prefs::SetInt("LevelCurrent", 3);
        ASSERT_TRUE(LoadWith(c.creature));
        Frames(1);
        ASSERT_NE(quest(), nullptr) << c.name;
        // Read while the creature still lives, so the difference below holds only what its death
        // brought in.
        const int32_t gold = gm().playerInfo.xpCurrency;
        Kill();
        // More frames than the win needs, which gives a repeated win the chance to show up.
        Frames(3);
        EXPECT_EQ(gm().gameState, GameState::Win) << c.name;
        // The level-3 reward once, beside the creature's own pay; the level advanced once.
        EXPECT_EQ(gm().playerInfo.LevelCurrent, 4) << c.name;
        // One reward is 300 and two would be 600. The range between leaves room for the creature's
        // own pay and still rules out a second reward.
        EXPECT_GE(gm().playerInfo.xpCurrency - gold, 300) << c.name;
        EXPECT_LT(gm().playerInfo.xpCurrency - gold, 600) << c.name;
    }
}

TEST_F(QuestCreatureTest, AGiantCreaturesDeathCountsItsKindOnceWhereverTheOwlIs) {
    // The animal is a wolf but its quest kind is "BearGang", so the two counters tell apart the
    // count made by the quest component and the wolf's own.
    ASSERT_TRUE(LoadWith(
        QuestAnimal({50, 0, 0}, R"("type": "GiantCreature", "levelNumber": 3, "npcType": "BearGang")")));
    Frames(1);
    SetInZone(false);
    Kill();
    Frames(3);
    EXPECT_EQ(owl().currentBearGang, 1);
    EXPECT_EQ(owl().currentWolf, 0) << "outside the zone the wolf does not count itself";
    // Unlike a confined creature's death, this one only adds to a count and leaves the level
    // running.
    EXPECT_EQ(gm().gameState, GameState::Play);
}

TEST_F(QuestCreatureTest, QuestChecksGoOnWhileTheGameIsPaused) {
    ASSERT_TRUE(LoadWith(
        QuestAnimal({50, 0, 0}, R"("type": "GiantCreature", "levelNumber": 3, "npcType": "WolfGang")")));
    Frames(1);
    gm().gameState = GameState::Pause;
    engine::Time::SetTimeScale(0);
    Kill();
    // Two frames with the time scale at 0: the count must reach 1 without game time passing, and
    // must not rise again in the second frame.
    Frames(2);
    EXPECT_EQ(owl().currentWolfGang, 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(QuestCreatureTest, WithoutTheOwlAQuestCreatureWaitsSafely) {
    // Uses `Load` with a complete scene of its own that has no owl in it. The zone is therefore
    // listed by hand, since the creature's `task` refers to it.
    ASSERT_TRUE(Load(R"({"objects": [)" +
                     QuestAnimal({50, 0, 0}, R"("type": "ConfineBot", "levelNumber": 0)") +
                     R"(, {"name": "Zone", "components": [{"type": "TaskAuxScript"}]}]})"));
    // With health at 0 the quest check has a death to handle while there is no owl. The creature
    // must still exist three frames later.
    Kill();
    Frames(3);
    EXPECT_NE(quest(), nullptr);
}

}  // namespace
}  // namespace quentest
