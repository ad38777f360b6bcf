// The levels' creatures and the eagle spawners: where the generator puts them and what ties them to a level.
#include "tools/worldslice/LevelCreatures.h"
#include "tools/worldslice/MissionPlaces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector2;
using engine::Vector3;
using worldslice::Json;

// Builds the creature and eagle spawner templates from one default layout and checks the positions
// in their JSON against the terrain and the mission places. The helpers read a position, the
// ground below it and the level an object is tied to. The tests walk groups and then their
// children, so a group's own data applies to what lies under it.
const worldgen::WorldLayout kLayout;

// Gives the object's own position without adding its parents', so it is a world position only
// while the parents sit at the origin.
Vector3 PositionOf(const Json& o) {
    const Json& p = o["transform"]["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

float Ground(Vector3 at) {
    return worldgen::GroundHeight(kLayout, at.x, at.z);
}

/// The level of a creature: its group's removal component or its own quest component.
int LevelOf(const Json& group, const Json& creature) {
    // The creature comes first, so its own level number wins over its group's.
    for (const Json* o : {&creature, &group}) {
        for (const Json& c : o->value("components", Json::array())) {
            if (c.contains("levelNumber")) return c["levelNumber"].get<int>();
        }
    }
    // No level has this number, so a creature tied to nothing fails the comparison.
    return -1;
}

TEST(LevelCreaturesTest, EachLevelsCreaturesBelongToItAndStartOverItsZone) {
    const Json root = worldslice::LevelCreaturesTemplate(kLayout);
    std::vector<int> levels;
    for (const Json& group : root["children"]) {
        // Skips the five characters before the number: "Level12" gives 12.
        const int level = std::stoi(group["name"].get<std::string>().substr(5));
        levels.push_back(level);
        // The places are indexed by the level number itself, not by one less.
        const worldslice::MissionPlace& place = worldslice::MissionPlaces()[static_cast<size_t>(level)];
        ASSERT_FALSE(group["children"].empty()) << level;
        for (const Json& creature : group["children"]) {
            EXPECT_EQ(LevelOf(group, creature), level) << creature["name"];
            const Vector3 at = PositionOf(creature);
            // Only the horizontal distance counts, so a flying eagle's height does not use up the
            // margin. In a zone of radius 50, creatures must start within 30 of the centre.
            EXPECT_LT(glm::distance(Vector2(at.x, at.z), place.centre), place.radius * 0.6f)
                << creature["name"];
            if (creature["template"] == "BotEagle") {
                EXPECT_GT(at.y, Ground(at) + 20) << creature["name"] << " flies";
            } else {
                EXPECT_NEAR(at.y, Ground(at) + 0.1f, 0.02f) << creature["name"] << " stands on the ground";
            }
        }
    }
    // The exact list also catches a group that is missing, doubled or out of order.
    EXPECT_EQ(levels, (std::vector<int>{5, 6, 11, 12, 13, 14, 15}));
}

TEST(LevelCreaturesTest, EagleSpawnPointsAreInTheAirOverTheirOwnCountry) {
    const Json spawners = worldslice::EagleSpawnersTemplate(kLayout);
    ASSERT_EQ(spawners["children"].size(), 2u);
    for (const Json& controller : spawners["children"]) {
        // The kind of country is read from the first component, so the order of components matters
        // here.
        const bool mountains = controller["components"][0]["type"] == "MountainBirdSpawnInit";
        EXPECT_GT(controller["children"].size(), 20u) << controller["name"];
        for (const Json& point : controller["children"]) {
            const Vector3 at = PositionOf(point);
            EXPECT_GT(at.y, Ground(at) + 20) << point["name"];
            // This checks both ways: mountain points need ground at 320 or higher, and the other
            // spawner's points need lower ground.
            EXPECT_EQ(Ground(at) >= 320, mountains) << point["name"];
            EXPECT_EQ(point["components"][0]["searchTag"], "Bot") << point["name"];
        }
    }
}

}  // namespace
