// The world's object templates, made from the world layout: what stands on the generated ground.
#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldslice/JsonLayout.h"

#include <string>
#include <vector>

namespace worldslice {

struct NamedTemplate {
    /// Template name: the file assets/templates/NAME.json.
    std::string name;
    Json root;
};

/// "WorldTerrain": the height field, its collider and its drawing, on the layer "terrain".
Json TerrainTemplate(const worldgen::WorldLayout& layout);
/// "WorldWater": the lake and the river as drinkable "water" triggers named "FOODRIVER…", their
/// surfaces, and the lake's depths where ground animals drown.
Json WaterTemplate(const worldgen::WorldLayout& layout);
/// "Willages": the three villages "North", "East" and "South", each with its farm, houses and villagers.
Json VillagesTemplate(const worldgen::WorldLayout& layout);
/// "WorldBorders": "BotBorder" walls along the map's edges that turn ground animals back.
Json BordersTemplate(const worldgen::WorldLayout& layout);
/// "MissionZone": the zone sphere with every level's centre, radius and special meal.
Json MissionZoneTemplate(const worldgen::WorldLayout& layout);
/// "WorldSpawners": spawn points on dry, walkable ground, in the wild and in the villages.
Json SpawnersTemplate(const worldgen::WorldLayout& layout);

/// "WorldForest": pines and broadleaf trees on the hills, kept off the meadow, the villages, the lake,
/// the river's banks and the high mountains; in square patches tagged "Forest", so that the owl's
/// distance culling can switch far patches off.
Json ForestTemplate(const worldgen::WorldLayout& layout);
/// "MissionPrey": for each level that asks for a kill of a ground animal, a few of that animal inside
/// the level's zone, there only while that level is played.
Json MissionPreyTemplate(const worldgen::WorldLayout& layout);

/// Every template above, in that order, then the flock's (FlockPlaces.h), "QuestItems", "WizardCamps"
/// (QuestPlaces.h), "SurvivalCaches" (VillageLife.h), the eagle spawners and the levels' creatures
/// (LevelCreatures.h).
std::vector<NamedTemplate> BuildWorldSlice(const worldgen::WorldLayout& layout);

/// Where the owl starts: on the meadow, facing north.
engine::Vector3 StartPoint(const worldgen::WorldLayout& layout);

}  // namespace worldslice
