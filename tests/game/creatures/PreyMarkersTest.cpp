// PreyMarkers: which animals of a level get a marker, and where the marker floats.
#include "tests/game/CreatureFixture.h"

#include "engine/core/Object.h"
#include "game/creatures/PreyMarkers.h"
#include "game/missions/TaskAuxScript.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

/// A ground animal named `name` (its kind comes from the name) at (0, 0, z), standing still.
std::string Animal(const std::string& name, float z, bool dead = false) {
    return R"({"name": ")" + name +
           R"(", "tag": "Animal", "layer": "Animals", "transform": {"position": [0, 0, )" +
           std::to_string(z) + R"(]}, "components": [{"type": "Rigidbody", "isKinematic": true},
             {"type": "BotController", "healthMax": 100, "runSpeed": 0, "isded": )" +
           (dead ? "true" : "false") + "}]}";
}

/// An eagle of kind `npcType` ("Eagle" or "EagleGang") at (0, 40, z), calm and never removed; a dead
/// one starts without health and dies in its first frame.
std::string Eagle(const std::string& npcType, float z, bool dead = false) {
    return R"({"name": "Eagle", "tag": "Bot", "transform": {"position": [0, 40, )" + std::to_string(z) +
           R"(]}, "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
             {"type": "Bird", "npcType": ")" +
           npcType + R"(", "healthMax": 100, "distToDestroy": 1e12, "health": )" + (dead ? "0" : "100") +
           "}]}";
}

class PreyMarkersTest : public CreatureFixture {
protected:
    /// Level `level` with a camera at the origin, the markers and `animals`, two frames on; with a
    /// `zoneRadius` the level's zone is a sphere of that radius around the origin, else it has none.
    bool Play(int level, const std::string& animals, float zoneRadius = 0) {
        FreshWorld();
        engine::Prefs::SetInt("LevelCurrent", level);
        const bool loaded = LoadWith(R"({"name": "Camera", "tag": "MainCamera"},
          {"name": "Markers", "components": [{"type": "PreyMarkers", "zone": {"ref": "Zone", "component": "SphereCollider"}}]},
          )" + animals);
        if (!loaded) return false;
        auto* zone = Get<game::TaskAuxScript>("Zone");
        zone->positions.assign(static_cast<size_t>(level) + 1, engine::Vector3(0));
        zone->radiuses.assign(static_cast<size_t>(level) + 1, zoneRadius);
        Frames(2);
        return true;
    }
    game::PreyMarkers& markers() { return *Get<game::PreyMarkers>("Markers"); }
};

TEST_F(PreyMarkersTest, OnlyTheLivingPreyOfTheLevelBetweenNearAndFarIsMarked) {
    struct Case {
        const char* what;
        int level;
        std::string animals;
        int marked;
    } cases[] = {
        {"a mouse far off on level 1", 1, Animal("BotRat", 60), 1},
        {"a mouse close by", 1, Animal("BotRat", 10), 0},
        {"a mouse beyond the far distance", 1, Animal("BotRat", 700), 0},
        {"a dead mouse", 1, Animal("BotRat", 60, true), 0},
        {"a rabbit on the mouse level", 1, Animal("BotRabbit", 60), 0},
        {"a rabbit on the rabbit level", 2, Animal("BotRabbit", 60), 1},
        {"two mice and a rabbit", 1,
         Animal("BotRat", 60) + "," + Animal("BotRat", -80) + "," + Animal("BotRabbit", 90), 2},
        {"a mouse on the quest level", 3, Animal("BotRat", 60), 0},
        {"an eagle on the eagle level", 6, Eagle("Eagle", 60), 1},
        {"a dead eagle", 6, Eagle("Eagle", 60, true), 0},
        {"an eagle of the flock on the eagle level", 6, Eagle("EagleGang", 60), 0},
        {"the flock's eagles on the flock level", 12, Eagle("EagleGang", 60) + "," + Eagle("EagleGang", -90),
         2},
        {"an eagle on the mouse level", 1, Eagle("Eagle", 60), 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Play(c.level, c.animals)) << c.what;
        EXPECT_EQ(markers().marked, c.marked) << c.what;
    }
}

TEST_F(PreyMarkersTest, InAZoneOnlyThePreyInsideIsMarkedAndTheMarkerKeepsItsSizeOnScreen) {
    ASSERT_TRUE(Play(1, Animal("BotRat", 28) + "," + Animal("BotRat", -60), 30));
    ASSERT_EQ(markers().marked, 1);
    const engine::Object* marker = Find("Markers/PreyMark");
    ASSERT_NE(marker, nullptr);
    // 28 units away at 0.03 per unit: scale 0.84, its point 0.84 above the mouse.
    EXPECT_NEAR(marker->transform().position().z, 28, 1e-3);
    EXPECT_NEAR(marker->transform().position().y, 0.84, 1e-3);
    EXPECT_NEAR(marker->transform().localScale().x, 0.84, 1e-3);

    // The mouse walks out of the zone: its marker goes.
    Find("BotRat")->transform().SetPosition({0, 0, 40});
    Frames(1);
    EXPECT_EQ(markers().marked, 0);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace quentest
