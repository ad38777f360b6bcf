// The world slice: the kept templates are the generator's output, and what it places fits the ground.
#include "tools/worldslice/MissionPlaces.h"
#include "tools/worldslice/WorldSlice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using engine::Vector3;
using worldslice::Json;

// Builds the templates of the world slice from one default layout and checks them in two ways: as
// text against the files kept on disk, and as placed objects against the terrain. Most placement
// tests find a part of the tree by name, walk it while adding up positions, and compare each world
// position with the layout's heights and distances. Objects are recognised by parts of their
// names, so renaming them in the generator changes what these tests count.
const worldgen::WorldLayout kLayout;

// Searches depth first and returns a copy of the first match, or null when there is none. The copy
// no longer knows its parents, so a walk that starts from it at zero is right only if they add no
// offset.
Json Find(const Json& root, const std::string& name) {
    if (root.value("name", "") == name) return root;
    for (const Json& child : root.value("children", Json::array())) {
        Json found = Find(child, name);
        if (!found.is_null()) return found;
    }
    return nullptr;
}

/// Visits every object with its world position (parents' positions added; the slice never rotates a parent).
void ForEachPlaced(const Json& o, Vector3 parent, const std::function<void(const Json&, Vector3)>& visit) {
    Vector3 at = parent;
    // An object without a transform sits where its parent does, and its children start from there
    // too.
    if (o.contains("transform")) {
        const Json& p = o["transform"]["position"];
        at += Vector3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
    visit(o, at);
    for (const Json& child : o.value("children", Json::array())) ForEachPlaced(child, at, visit);
}

/// The first line where two texts differ, with its number; empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        // Both streams are read before either result is tested, so they stay on the same line
        // number.
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "";
        // Comparing the two read results matters when one text ends first: an extra empty line
        // could otherwise look equal to nothing.
        if (moreLeft != moreRight || l != r) return "line " + std::to_string(line) + ": " + l + " | " + r;
    }
}

// A missing name reads as empty and so contains none of the parts asked for.
bool NameHas(const Json& o, const std::string& part) {
    return o.value("name", "").find(part) != std::string::npos;
}

TEST(WorldSliceTest, TheKeptTemplatesAreWhatTheGeneratorWrites) {
    for (const worldslice::NamedTemplate& t : worldslice::BuildWorldSlice(kLayout)) {
        std::ifstream file(std::string(QUEN_TEMPLATES_DIR) + "/" + t.name + ".json");
        ASSERT_TRUE(file) << t.name << ".json is missing: run quen_worldslice assets/templates";
        std::stringstream kept;
        kept << file.rdbuf();
        // The comparison is of text, not of values, so a change in how the JSON is laid out also
        // calls for writing the files again.
        EXPECT_EQ(FirstDifference(kept.str(), worldslice::LayOut(t.root)), "")
            << t.name << ".json differs from the generator's output: run quen_worldslice assets/templates";
    }
}

TEST(WorldSliceTest, EachVillagesFarmStandsOnTheGroundAtItsEdgeAndItsHousesRoundTheSquare) {
    const Json villages = worldslice::VillagesTemplate(kLayout);
    for (const worldgen::Village& village : kLayout.villages) {
        const Json marker = Find(villages, village.name);
        ASSERT_FALSE(marker.is_null()) << village.name;
        int wheat = 0, barrels = 0, houses = 0, villagers = 0;
        // The walk starts at the marker itself, so its position is added to those of its children.
        ForEachPlaced(marker, Vector3(0), [&](const Json& o, Vector3 at) {
            const float fromCentre = glm::length(engine::Vector2(at.x, at.z) - village.centre);
            // Houses and villagers are dealt with first and leave early, because the tag, trigger
            // and edge checks below hold only for food and water.
            if (NameHas(o, "House") || NameHas(o, "Villager")) {
                (NameHas(o, "House") ? houses : villagers) += 1;
                EXPECT_LT(fromCentre, village.radius * 0.7f) << village.name << " " << o["name"];
                // Houses are props, standing on the ground as drawn; villagers walk on the smooth one.
                const float ground = NameHas(o, "House") ? worldgen::SurfaceHeight(kLayout, at.x, at.z)
                                                         : worldgen::GroundHeight(kLayout, at.x, at.z);
                EXPECT_NEAR(at.y, ground, 0.03) << o["name"];
                return;
            }
            if (!NameHas(o, "FOODWheatField") && !NameHas(o, "FOODWaterBarrel")) return;
            const bool isWheat = NameHas(o, "FOODWheatField");
            (isWheat ? wheat : barrels) += 1;
            EXPECT_EQ(o["tag"], isWheat ? "food" : "water");
            // Marker and child are each rounded to centimetres.
            EXPECT_NEAR(at.y, worldgen::SurfaceHeight(kLayout, at.x, at.z), 0.03) << o["name"];
            const float centre = worldgen::GroundHeight(kLayout, village.centre.x, village.centre.y);
            // The object's height is also compared with the ground at the village centre, which
            // shows that the flat reaches this far. With the centre at 40, a field at 38.8 would
            // fail even if it touched its own ground.
            EXPECT_NEAR(at.y, centre, 1.1f)
                << village.name << " " << o["name"] << " stands on the village's flat";
            // Houses keep within 0.7 of the radius and food stays beyond 0.3, so the two rings may
            // overlap; only the square itself is kept free of food.
            EXPECT_GT(fromCentre, village.radius * 0.3f) << village.name << " " << o["name"];
            // The trigger must be the first component, as the test looks nowhere else for it.
            EXPECT_TRUE(o["components"][0]["isTrigger"].get<bool>()) << o["name"];
        });
        EXPECT_EQ(wheat, 4) << village.name;
        EXPECT_EQ(barrels, 3) << village.name;
        EXPECT_EQ(houses, 6) << village.name;
        EXPECT_GE(villagers, 3) << village.name;
    }
}

TEST(WorldSliceTest, EveryRiverStretchIsADrinkableWaterTriggerAtTheSurface) {
    const Json water = worldslice::WaterTemplate(kLayout);
    int stretches = 0;
    ForEachPlaced(water, Vector3(0), [&](const Json& o, Vector3 at) {
        if (!NameHas(o, "RIVER")) return;
        ++stretches;
        EXPECT_TRUE(NameHas(o, "FOOD")) << o["name"];
        EXPECT_EQ(o["tag"], "water");
        // The water height is compared exactly, with no allowance for rounding, unlike the heights
        // taken from the terrain.
        EXPECT_EQ(at.y, kLayout.waterLevel) << o["name"];
        EXPECT_TRUE(o["components"][0]["isTrigger"].get<bool>());
    });
    // A river of 8 points has 7 stretches between them, and the lake, whose name also has to
    // match, makes 8.
    EXPECT_EQ(stretches, static_cast<int>(kLayout.river.size() - 1) + 1)
        << "the river's stretches and the lake";
}

TEST(WorldSliceTest, TheZoneHasAnEntryForEveryLevelAndNoneInSurvival) {
    const Json zone = worldslice::MissionZoneTemplate(kLayout);
    const Json& aux = zone["components"][1];
    // The three lists run side by side and are indexed by level number, so 15 levels need 16
    // entries. Entry 0 has radius 0 and stands for no zone.
    ASSERT_EQ(aux["positions"].size(), 16u);
    ASSERT_EQ(aux["radiuses"].size(), 16u);
    ASSERT_EQ(aux["special_names"].size(), 16u);
    EXPECT_EQ(aux["radiuses"][0], 0);
    for (size_t level = 1; level < 16; ++level) {
        EXPECT_GT(aux["radiuses"][level].get<float>(), 0) << level;
        const Json& p = aux["positions"][level];
        const float ground = worldgen::GroundHeight(kLayout, p[0].get<float>(), p[2].get<float>());
        EXPECT_NEAR(p[1].get<float>(), ground + worldslice::kZoneLift, 0.02) << level;
    }
    const Vector3 start = worldslice::StartPoint(kLayout);
    const Json& first = aux["positions"][1];
    // The distance is horizontal and must beat the radius by 20: with a radius of 30, the start
    // lies more than 50 from the centre.
    EXPECT_GT(glm::length(engine::Vector2(first[0].get<float>() - start.x, first[2].get<float>() - start.z)),
              aux["radiuses"][1].get<float>() + 20)
        << "level 1 starts outside its zone";
}

TEST(WorldSliceTest, SpawnPointsStandOnDryGroundInsideTheBorders) {
    const Json spawners = worldslice::SpawnersTemplate(kLayout);
    int wild = 0;
    ForEachPlaced(Find(spawners, "Wild"), Vector3(0), [&](const Json& o, Vector3 at) {
        if (!NameHas(o, "Spawn")) return;
        ++wild;
        EXPECT_GT(at.y, kLayout.waterLevel + 2);
        EXPECT_GT(glm::length(engine::Vector2(at.x, at.z) - kLayout.lakeCentre), kLayout.lakeRadius);
        // The distance must exceed the full river width, which leaves a dry strip beyond the bank.
        EXPECT_GT(worldgen::DistanceToRiver(kLayout, {at.x, at.z}), kLayout.riverWidth);
        // The world is square, so the larger of the two coordinates decides. With a half size of
        // 1000, x = 980 is too near the border whatever z is.
        EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), kLayout.half() - 24);
    });
    EXPECT_GT(wild, 300);
    for (const Json& controller : spawners["children"])
        EXPECT_GT(controller["components"][0]["step"].get<int>(), 0);
}

TEST(WorldSliceTest, EachKillLevelKeepsItsPreyInsideItsZone) {
    const Json prey = worldslice::MissionPreyTemplate(kLayout);
    // This has to be a copy: the template is a temporary, and a reference into it would dangle
    // after this statement.
    const Json zone = worldslice::MissionZoneTemplate(kLayout)["components"][1];
    ASSERT_EQ(prey["children"].size(), 6u);
    for (const Json& group : prey["children"]) {
        const int level = group["components"][0]["levelNumber"].get<int>();
        // The name and the component carry the same number, and both must change together if a
        // level is renumbered.
        EXPECT_EQ(group["name"], "Level" + std::to_string(level));
        const Json& centre = zone["positions"][static_cast<size_t>(level)];
        const Vector3 c(centre[0].get<float>(), centre[1].get<float>(), centre[2].get<float>());
        for (const Json& animal : group["children"]) {
            const Json& p = animal["transform"]["position"];
            const Vector3 at(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            // Height counts in this distance, so prey on a slope above or below the zone's centre
            // has less room to the side.
            EXPECT_LT(glm::length(at - c), zone["radiuses"][static_cast<size_t>(level)].get<float>() * 0.6f)
                << level;
            EXPECT_NEAR(at.y, worldgen::GroundHeight(kLayout, at.x, at.z) + 0.1f, 0.02f) << level;
        }
    }
}

TEST(WorldSliceTest, TheOwlStartsOnTheMeadow) {
    const Vector3 start = worldslice::StartPoint(kLayout);
    // The horizontal position must match exactly; only the height is free to vary.
    EXPECT_EQ(engine::Vector2(start.x, start.z), kLayout.start);
    const float above = start.y - worldgen::GroundHeight(kLayout, start.x, start.z);
    EXPECT_GT(above, 0.5f) << "the owl's body (radius 0.5) clears the grass";
    // Together the limits allow half a metre: over ground at 12, the start lies between 12.5 and
    // 13.
    EXPECT_LT(above, 1.0f);
}

}  // namespace
