// The villages' houses, fences, fields, barrels and villagers, and the survival caches in the wild.
#include "tools/worldslice/VillageLife.h"

#include "tools/worldslice/Placing.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace worldslice {
namespace {

using engine::Vector2;
using engine::Vector3;
using worldgen::Village;
using worldgen::WorldLayout;

/// Length of one fence segment of the "Fence" model, metres.
constexpr float kFenceLength = 3;

/// Houses round the square: degrees off the way toward the start, kept clear of the fields there and
/// of the far side of the square (where the Northern Village's flower grows).
constexpr float kHouseAngles[] = {75, 112, 148, 212, 248, 285};
/// Villagers about the square: degrees off the way toward the start.
constexpr float kVillagerAngles[] = {20, 95, 135, 235, 320};
/// How far the ground may rise or fall from the village's centre and still count as its flat, metres.
constexpr float kFlatTolerance = 1;

/// The radius of the flat ground round the village's centre (the mountains close in on some villages):
/// everything of the village stands inside it.
float FlatRadius(const WorldLayout& layout, const Village& village) {
    const float centre = worldgen::GroundHeight(layout, village.centre.x, village.centre.y);
    for (float fraction = 1.1f; fraction > 0.3f; fraction -= 0.05f) {
        bool flat = true;
        for (float degrees = 0; degrees < 360 && flat; degrees += 10) {
            const Vector2 p = TowardStart(layout, village, village.radius * fraction, degrees);
            flat = std::abs(worldgen::GroundHeight(layout, p.x, p.y) - centre) <= kFlatTolerance;
        }
        if (flat) return village.radius * fraction;
    }
    return village.radius * 0.3f;
}

Json House(const WorldLayout& layout, const Village& village, int number, float degrees) {
    const Vector2 p = TowardStart(layout, village, FlatRadius(layout, village) * 0.55f, degrees);
    Json o = Placed(Object("House" + std::to_string(number)),
                    OnDrawnGround(layout, p) - Marker(layout, village), Heading(village.centre - p));
    o["tag"] = "Prop";
    o["layer"] = "Props";
    o["components"] = Json::array(
        {Box({6.4f, 6.6f, 5.4f}, {0, 3.3f, 0}, false), {{"type", "MeshRenderer"}, {"model", "House"}}});
    return o;
}

Json Villager(const WorldLayout& layout, const Village& village, int number, float degrees) {
    const Vector2 p = TowardStart(layout, village, FlatRadius(layout, village) * 0.3f, degrees);
    Json o = Placed(Object("Villager" + std::to_string(number)),
                    OnGround(layout, p) - Marker(layout, village), Heading(village.centre - p) + 40);
    o["tag"] = "Villager";
    o["layer"] = "Props";
    o["components"] =
        Json::array({{{"type", "Animation"}, {"model", "Villager"}, {"playAutomatically", false}},
                     {{"type", "MeshRenderer"}},
                     {{"type", "panpam"}, {"nameAnim", Json::array({"idle", "Idle01", "Idlle", "kopito"})}}});
    return o;
}

/// A fence along the arc of the fields, one segment every kFenceLength, each turned along the arc.
Json Fence(const WorldLayout& layout, const Village& village) {
    const float radius = FlatRadius(layout, village);
    const float step = glm::degrees(kFenceLength / radius);
    Json placements = Json::array();
    for (float degrees = -48; degrees <= 48; degrees += step) {
        const Vector2 p = TowardStart(layout, village, radius, degrees);
        const Vector2 offset = p - village.centre;
        placements.push_back(
            {{"position", Vec({offset.x, 0, offset.y})}, {"heading", Round(Heading(offset))}});
    }
    Json o = Object("Fence");
    o["tag"] = "Prop";
    o["layer"] = "Props";
    o["components"] =
        Json::array({{{"type", "PropScatter"}, {"model", "Fence"}, {"placements", placements}}});
    return o;
}

/// One cache: a wheat field and two barrels round `centre`, there only in survival mode.
Json Cache(const WorldLayout& layout, const std::string& name, Vector2 centre, int& wheat, int& barrel) {
    const Vector3 origin = OnGround(layout, centre);
    Json o = Placed(Object(name), origin);
    o["components"] = Json::array(
        {{{"type", "iDontNeed"}, {"gm", {{"ref", "GameManager"}, {"component", "GameManager"}}}}});
    o["children"] = Json::array({WheatField(layout, ++wheat, centre + Vector2(0, 9), centre, origin),
                                 WaterBarrel(layout, ++barrel, centre + Vector2(-3, 0), origin),
                                 WaterBarrel(layout, ++barrel, centre + Vector2(3, 0), origin)});
    return o;
}

}  // namespace

Json WheatField(const WorldLayout& layout, int number, Vector2 p, Vector2 towards, Vector3 origin) {
    Json o = Placed(Object("FOODWheatField" + std::to_string(number)), OnDrawnGround(layout, p) - origin,
                    Heading(towards - p));
    o["tag"] = "food";
    o["layer"] = "Props";
    o["components"] = Json::array({Box({10.4f, 3, 10.4f}, {0, 1.5f, 0}, true),
                                   {{"type", "MeshRenderer"}, {"model", "WheatField"}, {"castShadow", false}},
                                   {{"type", "wheat_field"}}});
    return o;
}

Json WaterBarrel(const WorldLayout& layout, int number, Vector2 p, Vector3 origin) {
    Json o = Placed(Object("FOODWaterBarrel" + std::to_string(number)), OnDrawnGround(layout, p) - origin);
    o["tag"] = "water";
    o["layer"] = "Props";
    o["components"] = Json::array({Box({1.2f, 1.4f, 1.2f}, {0, 0.7f, 0}, true),
                                   {{"type", "MeshRenderer"}, {"model", "Barrel"}},
                                   {{"type", "water_barrel"}, {"time", 30}}});
    return o;
}

Json VillageContent(const WorldLayout& layout, const Village& village) {
    const Vector3 marker = Marker(layout, village);
    Json farm = Object("Farm");
    farm["children"] = Json::array();
    int number = 0;
    for (float degrees : {-38.0f, -19.0f, 19.0f, 38.0f}) {
        const Vector2 p = TowardStart(layout, village, FlatRadius(layout, village) * 0.88f, degrees);
        farm["children"].push_back(WheatField(layout, ++number, p, village.centre, marker));
    }
    number = 0;
    for (float degrees : {-8.0f, 0.0f, 8.0f}) {
        const Vector2 p = TowardStart(layout, village, FlatRadius(layout, village) * 0.7f, degrees);
        farm["children"].push_back(WaterBarrel(layout, ++number, p, marker));
    }
    farm["children"].push_back(Fence(layout, village));
    Json children = Json::array({farm});
    number = 0;
    for (float degrees : kHouseAngles) children.push_back(House(layout, village, ++number, degrees));
    number = 0;
    for (float degrees : kVillagerAngles) children.push_back(Villager(layout, village, ++number, degrees));
    return children;
}

Vector2 MountainPass() {
    // The saddle on the way over the ridge into the Eastern Village's valley.
    return {456, 120};
}

Json SurvivalCachesTemplate(const WorldLayout& layout) {
    Json root = Object("SurvivalCaches");
    int wheat = 100, barrel = 100;
    root["children"] = Json::array({Cache(layout, "PassCache", MountainPass() + Vector2(0, 6), wheat, barrel),
                                    Cache(layout, "WestWoodsCache", {-420, 160}, wheat, barrel),
                                    Cache(layout, "NorthWoodsCache", {40, 380}, wheat, barrel)});
    return root;
}

}  // namespace worldslice
