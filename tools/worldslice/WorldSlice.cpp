// The world slice's templates: terrain, water, the villages, borders, the mission zone, spawners.
#include "tools/worldslice/WorldSlice.h"

#include "tools/worldslice/FlockPlaces.h"
#include "tools/worldslice/LevelCreatures.h"
#include "tools/worldslice/MissionPlaces.h"
#include "tools/worldslice/Placing.h"
#include "tools/worldslice/QuestPlaces.h"
#include "tools/worldslice/VillageLife.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace worldslice {
namespace {

using engine::Vector2;
using engine::Vector3;
using worldgen::WorldLayout;

// ---------------------------------------------------------------- water

/// Deep enough to be under the surface everywhere on the river's bed, shallow enough that only an
/// owl skimming the water reaches it, metres.
constexpr float kWaterTriggerHeight = 4;

Json RiverStretch(const WorldLayout& layout, size_t index) {
    const Vector2 a = layout.river[index], b = layout.river[index + 1];
    const float length = glm::length(b - a);
    Json o = Placed(Object("FOODRIVER" + std::to_string(index + 1)),
                    {(a.x + b.x) / 2, layout.waterLevel, (a.y + b.y) / 2}, Heading(b - a));
    o["tag"] = "water";
    o["layer"] = "Water";
    // Each stretch reaches a bank's width past its ends, so neighbouring stretches overlap at the bends.
    o["components"] = Json::array(
        {Box({layout.riverWidth, kWaterTriggerHeight, length + layout.riverWidth}, Vector3(0), true),
         {{"type", "WaterSurface"},
          {"size", Json::array({Round(layout.riverWidth * 2), Round(length + layout.riverWidth * 2)})}}});
    return o;
}

// ---------------------------------------------------------------- spawners

/// The forest is cut into this many patches along each side.
constexpr int kForestPatches = 8;

/// Spacing of the spawn point grids, metres.
constexpr float kWildSpacing = 60;
constexpr float kVillageSpacing = 30;

/// What a group of spawn points makes: ground animals in the wild or in a village.
enum class Brood { Wild, Village };

Json SpawnPoint(const WorldLayout& layout, int number, Vector2 p, float lift, Brood brood) {
    Json o = Placed(Object("Spawn" + std::to_string(number)), OnGround(layout, p, lift));
    Json spawn = {{"type", "SpawnBot"}};
    if (brood == Brood::Village) spawn["isSpawnerInVillage"] = true;
    o["components"] = Json::array({spawn});
    return o;
}

/// Every grid point of `spacing` inside the map's rim for which `keep` holds.
template <class Keep>
Json Grid(const WorldLayout& layout, float spacing, float lift, Brood brood, Keep keep) {
    Json points = Json::array();
    const float edge = layout.half() - 60;
    int number = 0;
    for (float z = -edge; z <= edge; z += spacing) {
        for (float x = -edge; x <= edge; x += spacing) {
            if (keep(Vector2(x, z))) points.push_back(SpawnPoint(layout, ++number, {x, z}, lift, brood));
        }
    }
    return points;
}

Json Controller(const std::string& name, const std::string& type, float radius, int step, Json points) {
    Json o = Object(name);
    o["components"] = Json::array({{{"type", type}, {"dist", Round(radius * radius)}, {"step", step}}});
    o["children"] = std::move(points);
    return o;
}

}  // namespace

engine::Vector3 StartPoint(const WorldLayout& layout) {
    // Just above the grass, so the owl stands on the meadow at the start.
    return OnGround(layout, layout.start, 0.6f);
}

Json TerrainTemplate(const WorldLayout& layout) {
    Json o = Object("Terrain");
    o["layer"] = "terrain";
    // The collider comes first, so that a scene unload takes it away before the heights it reads.
    o["components"] = Json::array({{{"type", "TerrainCollider"}},
                                   {{"type", "Terrain"},
                                    {"resolution", layout.resolution},
                                    {"cellSize", Round(layout.cellSize())},
                                    {"origin", Vec({-layout.half(), 0, -layout.half()})},
                                    {"heightsFile", "terrain/world.r32"}},
                                   {{"type", "TerrainRenderer"},
                                    // Meadow patches and ragged edges break up the large faces; snow on
                                    // the highest gentle tops.
                                    {"patchSize", 90},
                                    {"edgeJitter", 0.2},
                                    {"snowHeight", 440}}});
    return o;
}

Json WaterTemplate(const WorldLayout& layout) {
    Json lake = Placed(Object("Lake"), {layout.lakeCentre.x, layout.waterLevel, layout.lakeCentre.y});
    const float across = layout.lakeRadius * 2.4f;
    lake["components"] =
        Json::array({{{"type", "WaterSurface"}, {"size", Json::array({Round(across), Round(across)})}}});
    // The open water, inside the shore: a square whose corners stay off the land.
    const float open = layout.lakeRadius * 1.35f;
    Json drink = Object("FOODRIVERLake");
    drink["tag"] = "water";
    drink["layer"] = "Water";
    drink["components"] = Json::array({Box({open, kWaterTriggerHeight, open}, Vector3(0), true)});
    // Deep water, out of reach of the owl's probe: ground animals that wade in are lost.
    Json depths = Placed(Object("LakeDepths"), {0, -8, 0});
    depths["tag"] = "DeadForAnimal";
    depths["layer"] = "Water";
    depths["components"] = Json::array({Box({layout.lakeRadius, 8, layout.lakeRadius}, Vector3(0), true)});
    lake["children"] = Json::array({drink, depths});

    Json water = Object("Water");
    water["children"] = Json::array({lake});
    for (size_t i = 0; i + 1 < layout.river.size(); ++i) water["children"].push_back(RiverStretch(layout, i));
    return water;
}

Json VillagesTemplate(const WorldLayout& layout) {
    Json villages = Object("Willages");
    villages["children"] = Json::array();
    for (const worldgen::Village& v : layout.villages) {
        Json marker = Placed(Object(v.name), Marker(layout, v));
        marker["children"] = VillageContent(layout, v);
        villages["children"].push_back(marker);
    }
    return villages;
}

Json BordersTemplate(const WorldLayout& layout) {
    const float inner = layout.half() - 24;
    const float length = layout.size;
    const float height = 1600;
    struct Wall {
        const char* name;
        Vector3 position;
        Vector3 size;
    } walls[] = {{"BorderNorth", {0, 0, inner}, {length, height, 8}},
                 {"BorderSouth", {0, 0, -inner}, {length, height, 8}},
                 {"BorderEast", {inner, 0, 0}, {8, height, length}},
                 {"BorderWest", {-inner, 0, 0}, {8, height, length}}};
    Json borders = Object("WorldBorders");
    borders["children"] = Json::array();
    for (const Wall& w : walls) {
        Json o = Placed(Object(w.name), w.position);
        o["tag"] = "BotBorder";
        o["layer"] = "Ignore Raycast";
        o["components"] = Json::array({Box(w.size, {0, height / 2, 0}, true)});
        borders["children"].push_back(o);
    }
    return borders;
}

Json MissionZoneTemplate(const WorldLayout& layout) {
    Json positions = Json::array(), radiuses = Json::array(), names = Json::array();
    for (const MissionPlace& place : MissionPlaces()) {
        positions.push_back(place.radius > 0 ? Vec(OnGround(layout, place.centre, kZoneLift))
                                             : Vec({0, 0, 0}));
        radiuses.push_back(Round(place.radius));
        names.push_back(place.specialName);
    }
    Json zone = Object("MissionZone");
    zone["layer"] = "Ignore Raycast";
    zone["components"] = Json::array({{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1}},
                                      {{"type", "TaskAuxScript"},
                                       {"arrow", {{"ref", "Player/MissionArrow"}}},
                                       {"positions", positions},
                                       {"radiuses", radiuses},
                                       {"special_names", names}}});
    return zone;
}

Json SpawnersTemplate(const WorldLayout& layout) {
    Json wild = Controller("Wild", "SpawnBotInit", 150, 24,
                           Grid(layout, kWildSpacing, 0, Brood::Wild,
                                [&](Vector2 p) { return Walkable(layout, p) && !InVillage(layout, p, 30); }));
    Json villages = Controller("Villages", "SpawnBotInit", 150, 8,
                               Grid(layout, kVillageSpacing, 0, Brood::Village, [&](Vector2 p) {
                                   return Walkable(layout, p) && InVillage(layout, p, 0);
                               }));
    Json spawners = Object("WorldSpawners");
    spawners["children"] = Json::array({wild, villages});
    return spawners;
}

Json ForestTemplate(const WorldLayout& layout) {
    // Clearings: the meadow round the start, the villages and the lake with its shore. The river's
    // banks lie below minGroundHeight.
    Json keepOut = Json::array({Vec({layout.start.x, layout.start.y, layout.meadowRadius})});
    for (const worldgen::Village& v : layout.villages)
        keepOut.push_back(Vec({v.centre.x, v.centre.y, v.radius * 1.2f}));
    keepOut.push_back(Vec({layout.lakeCentre.x, layout.lakeCentre.y, layout.lakeRadius * 1.3f}));
    const float area = layout.size - 120;
    const float patch = area / kForestPatches;
    const auto scatter = [&](const char* name, const char* model, int count, int seed, float highest) {
        Json kind = Object(name);
        kind["children"] = Json::array();
        for (int row = 0; row < kForestPatches; ++row) {
            for (int column = 0; column < kForestPatches; ++column) {
                const int index = row * kForestPatches + column;
                const Vector3 centre(-area / 2 + (static_cast<float>(column) + 0.5f) * patch, 0,
                                     -area / 2 + (static_cast<float>(row) + 0.5f) * patch);
                Json o = Placed(Object(std::string(name) + std::to_string(index + 1)), centre);
                o["tag"] = "Forest";
                o["components"] = Json::array({{{"type", "PropScatter"},
                                                {"model", model},
                                                {"count", count / (kForestPatches * kForestPatches)},
                                                {"seed", seed * 1000 + index},
                                                {"area", Json::array({Round(patch), Round(patch)})},
                                                {"scaleRange", Json::array({0.8, 1.4})},
                                                {"minGroundHeight", Round(layout.waterLevel + 4)},
                                                {"maxGroundHeight", Round(highest)},
                                                {"maxSlope", 30},
                                                {"spacing", 7},
                                                {"keepOut", keepOut}}});
                kind["children"].push_back(o);
            }
        }
        return kind;
    };
    Json forest = Object("WorldForest");
    // Pines climb higher up the mountains than the broadleaf trees.
    forest["children"] = Json::array(
        {scatter("Pines", "TreePine", 2600, 11, 520), scatter("Broadleaf", "TreeBroadleaf", 1400, 23, 200)});
    return forest;
}

Json MissionPreyTemplate(const WorldLayout& layout) {
    struct Prey {
        int level;
        const char* animal;
        int count;
    } prey[] = {{1, "BotRat", 3},    {2, "BotRabbit", 2}, {4, "BotSnake", 2},
                {7, "BotRabbit", 4}, {8, "BotWolf", 2},   {10, "BotFox", 2}};
    Json root = Object("MissionPrey");
    root["children"] = Json::array();
    for (const Prey& p : prey) {
        const MissionPlace& place = MissionPlaces()[static_cast<size_t>(p.level)];
        Json group = Object("Level" + std::to_string(p.level));
        group["components"] =
            Json::array({{{"type", "DestroyIfLevelDoesntMatch"}, {"levelNumber", p.level}}});
        group["children"] = Json::array();
        for (int i = 0; i < p.count; ++i) {
            // Spread round the zone's centre, well inside its sphere.
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(p.count);
            const Vector2 at =
                place.centre + Vector2(std::sin(angle), std::cos(angle)) * place.radius * 0.35f;
            // Spawned creatures stand 0.1 above their point; these stand the same way, and wait for the
            // owl however far away it starts.
            Json animal = Placed(Json{{"template", p.animal}}, OnGround(layout, at, 0.1f));
            animal["overrides"] = {{".", {{"BotController", {{"iNeed", true}}}}}};
            group["children"].push_back(animal);
        }
        root["children"].push_back(group);
    }
    return root;
}

std::vector<NamedTemplate> BuildWorldSlice(const WorldLayout& layout) {
    return {{"WorldTerrain", TerrainTemplate(layout)},
            {"WorldWater", WaterTemplate(layout)},
            {"Willages", VillagesTemplate(layout)},
            {"WorldBorders", BordersTemplate(layout)},
            {"MissionZone", MissionZoneTemplate(layout)},
            {"WorldSpawners", SpawnersTemplate(layout)},
            {"WorldForest", ForestTemplate(layout)},
            {"MissionPrey", MissionPreyTemplate(layout)},
            {"Flock", FlockTemplate(layout)},
            {"QuestItems", QuestItemsTemplate(layout)},
            {"WizardCamps", WizardCampsTemplate(layout)},
            {"SurvivalCaches", SurvivalCachesTemplate(layout)},
            {"EagleSpawners", EagleSpawnersTemplate(layout)},
            {"LevelCreatures", LevelCreaturesTemplate(layout)}};
}

}  // namespace worldslice
