// The eagles' spawn points and the creatures of levels 5, 6 and 11 to 15.
#include "tools/worldslice/LevelCreatures.h"

#include "tools/worldslice/MissionPlaces.h"
#include "tools/worldslice/Placing.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace worldslice {
namespace {

using engine::Vector2;
using engine::Vector3;
using worldgen::WorldLayout;

// ---------------------------------------------------------------- placing in the air

/// Eagles fly level, so they keep this far above the highest ground within this radius, metres.
constexpr float kFlightClearance = 30;
constexpr float kFlightReach = 60;

/// A point in the air over `p`, clear of every peak an eagle may drift into soon.
Vector3 InTheAir(const WorldLayout& layout, Vector2 p, float clearance = kFlightClearance) {
    float highest = worldgen::GroundHeight(layout, p.x, p.y);
    for (float dz = -kFlightReach; dz <= kFlightReach; dz += 10) {
        for (float dx = -kFlightReach; dx <= kFlightReach; dx += 10) {
            if (dx * dx + dz * dz <= kFlightReach * kFlightReach)
                highest = std::max(highest, worldgen::GroundHeight(layout, p.x + dx, p.y + dz));
        }
    }
    return {p.x, highest + clearance, p.y};
}

/// The `i`th of `count` points on a circle of `radius` round `centre`.
Vector2 OnCircle(Vector2 centre, float radius, int i, int count) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    return centre + Vector2(std::sin(angle), std::cos(angle)) * radius;
}

// ---------------------------------------------------------------- eagle spawners

/// Spacing of the eagle spawn point grid, metres: a spawn point makes creatures only between 30 and
/// 120 units from the owl, so a few are always within that band wherever the owl flies.
constexpr float kEagleSpacing = 80;
/// Ground above this is the mountains' (metres): mountain eagles there, the others below.
constexpr float kMountainHeight = 320;

Json EagleController(const WorldLayout& layout, const std::string& name, const std::string& type,
                     bool mountains) {
    Json points = Json::array();
    const float edge = layout.half() - 60;
    int number = 0;
    for (float z = -edge; z <= edge; z += kEagleSpacing) {
        for (float x = -edge; x <= edge; x += kEagleSpacing) {
            const Vector2 p(x, z);
            if ((worldgen::GroundHeight(layout, x, z) >= kMountainHeight) != mountains) continue;
            if (InVillage(layout, p, 30)) continue;
            Json point = Placed(Object("EagleSpawn" + std::to_string(++number)), InTheAir(layout, p));
            point["components"] =
                Json::array({{{"type", "SpawnBot"}, {"isBird", true}, {"searchTag", "Bot"}}});
            points.push_back(point);
        }
    }
    Json o = Object(name);
    o["components"] = Json::array({{{"type", type}, {"dist", Round(150 * 150)}, {"step", 4}}});
    o["children"] = std::move(points);
    return o;
}

// ---------------------------------------------------------------- health bars

/// A floating health bar `height` above its creature's origin (in the creature's own units), facing
/// the camera; `indicator` is the bar component that reads the creature's health.
Json HealthBar(const std::string& indicator, float height) {
    const auto part = [](const char* name, float side, const Json& colour) {
        // Each part's pivot sits at one end of the bar, so scaling it along x fills from that end.
        Json o = Placed(Object(name), {side * 0.6f, 0, 0});
        o["components"] = Json::array({{{"type", "MeshRenderer"},
                                        {"primitive", "Box"},
                                        {"size", Json::array({1.2, 0.12, 0.03})},
                                        {"centre", Json::array({-side * 0.6, 0, 0})},
                                        {"color", colour},
                                        {"castShadow", false}}});
        return o;
    };
    Json bar = Placed(Object("HealthBar"), {0, height, 0});
    bar["components"] = Json::array({{{"type", indicator},
                                      {"botc", {{"ref", "."}}},
                                      {"ind", {{"ref", "HealthBar/Fill"}}},
                                      {"indb", {{"ref", "HealthBar/Empty"}}}}});
    // The filled part starts at the end on the viewer's left, as the bar faces the camera.
    bar["children"] = Json::array({part("Fill", 1, Json::array({0.86, 0.16, 0.12, 1})),
                                   part("Empty", -1, Json::array({0.12, 0.1, 0.1, 0.8}))});
    return bar;
}

// ---------------------------------------------------------------- the levels' creatures

/// A level's group, removed on every other level; `children` filled by the caller.
Json LevelGroup(int level) {
    Json group = Object("Level" + std::to_string(level));
    group["components"] = Json::array({{{"type", "DestroyIfLevelDoesntMatch"}, {"levelNumber", level}}});
    group["children"] = Json::array();
    return group;
}

/// A giant walks on the ground; its head keeps the zone's centre above the ground it stands on.
constexpr const char* kGiantsHead = "Head";

/// The quest component of a creature of `level`; with a `zoneCentre` (a path inside the creature) it drags
/// the mission zone along with that point.
Json Quest(const std::string& type, int level, const char* zoneCentre) {
    Json quest = {{"type", type}, {"levelNumber", level}};
    if (zoneCentre) {
        quest["task"] = {{"ref", "MissionZone"}};
        quest["target"] = {{"ref", zoneCentre}};
    }
    return quest;
}

/// A ground animal from `animal`'s template standing at `p`, waiting for the owl however far it is.
Json Animal(const WorldLayout& layout, const std::string& animal, const std::string& name, Vector2 p,
            Json controller = Json::object()) {
    controller["iNeed"] = true;
    // Spawned creatures stand 0.1 above their point; these stand the same way.
    Json o = Placed(Json{{"template", animal}, {"name", name}}, OnGround(layout, p, 0.1f));
    o["overrides"] = {{".", {{"BotController", controller}}}};
    return o;
}

/// An eagle at `at` that stays however far the owl goes; `bird` overrides its template's values.
Json Eagle(const std::string& name, Vector3 at, Json bird = Json::object()) {
    bird["dontDestroyIfPlayerRemote"] = true;
    Json o = Placed(Json{{"template", "BotEagle"}, {"name", name}}, at);
    o["overrides"] = {{".", {{"Bird", bird}}}};
    return o;
}

/// What makes a giant of a ground animal: about three times its size, with its own strength and pace.
struct Giant {
    int level;
    const char* animal;
    const char* name;
    /// Times the animal's own size; a snake needs a little more to look giant beside an owl.
    float scale;
    Json controller;
    /// Height of the health bar over its feet, in the animal's own units (before the scaling).
    float barHeight;
};

Json GiantEntry(const WorldLayout& layout, const Giant& g) {
    const Vector2 home = MissionPlaces()[static_cast<size_t>(g.level)].centre;
    Json o = Animal(layout, g.animal, g.name, home, g.controller);
    o["transform"]["scale"] = Json::array({g.scale, g.scale, g.scale});
    o["components"] = Json::array({Quest("ConfineBot", g.level, kGiantsHead)});
    o["children"] = Json::array({HealthBar("HealthIndicator", g.barHeight)});
    Json group = Object("Level" + std::to_string(g.level));
    group["children"] = Json::array({o});
    return group;
}

/// Level 5: chickens about the Southern Village's square.
Json Chickens(const WorldLayout& layout) {
    Json group = LevelGroup(5);
    const Vector2 centre = MissionPlaces()[5].centre;
    for (int i = 0; i < 4; ++i)
        group["children"].push_back(
            Animal(layout, "BotChicken", "BotChicken" + std::to_string(i + 1), OnCircle(centre, 28, i, 4)));
    return group;
}

/// Level 6: three calm eagles over the eastern slopes that wait near home until the owl comes; the
/// death of any of them wins, and the first carries the zone.
Json LevelSixEagles(const WorldLayout& layout) {
    Json group = LevelGroup(6);
    const Vector2 centre = MissionPlaces()[6].centre;
    for (int i = 0; i < 3; ++i) {
        Json eagle = Eagle("BotEagle" + std::to_string(i + 1), InTheAir(layout, OnCircle(centre, 30, i, 3)));
        eagle["components"] = Json::array({Quest("ConfineBotEagle", 6, i == 0 ? "." : nullptr)});
        group["children"].push_back(eagle);
    }
    return group;
}

/// Level 12: a flock of six aggressive eagles over the northern mountains, each counted as one of the
/// flock; they circle slowly, so the flock is still over its zone when the owl arrives.
Json EagleFlock(const WorldLayout& layout) {
    Json group = LevelGroup(12);
    const Vector2 centre = MissionPlaces()[12].centre;
    for (int i = 0; i < 6; ++i) {
        group["children"].push_back(
            Eagle("BotEagle" + std::to_string(i + 1), InTheAir(layout, OnCircle(centre, 35, i, 6)),
                  {{"npcType", "EagleGang"}, {"agressive", true}, {"walkSpeed", 1}, {"runSpeed", 2}}));
    }
    return group;
}

/// Level 14: five bears on the Lake's eastern shore, each counted as one of the pack wherever it dies.
/// They roam far enough apart that the owl can take them on one or two at a time.
Json BearPack(const WorldLayout& layout) {
    Json group = Object("Level14");
    group["children"] = Json::array();
    const Vector2 centre = MissionPlaces()[14].centre;
    for (int i = 0; i < 5; ++i) {
        Json bear = Animal(layout, "BotBear", "BotBear" + std::to_string(i + 1), OnCircle(centre, 45, i, 5));
        bear["components"] =
            Json::array({{{"type", "GiantCreature"}, {"levelNumber", 14}, {"npcType", "BearGang"}}});
        bear["children"] = Json::array({HealthBar("HealthIndicator", 2.0f)});
        group["children"].push_back(bear);
    }
    return group;
}

}  // namespace

Json EagleSpawnersTemplate(const WorldLayout& layout) {
    Json spawners = Object("EagleSpawners");
    spawners["children"] =
        Json::array({EagleController(layout, "Birds", "BirdSpawnInit", false),
                     EagleController(layout, "MountainBirds", "MountainBirdSpawnInit", true)});
    return spawners;
}

Json LevelCreaturesTemplate(const WorldLayout& layout) {
    // Slow and strong: an owl with a few upgrades wins by biting, backing off and healing.
    const Giant bear{11,
                     "BotBear",
                     "GiantBotBear",
                     3,
                     Json{{"healthMax", 600},
                          {"damage", 15},
                          {"speedAnimal", 0.5},
                          {"distToFollow", 30},
                          {"distToAttack", 6.5},
                          {"turnSpeed", 12}},
                     2.1f};
    const Giant snake{13,
                      "BotSnake",
                      "GiantBotSnake",
                      4,
                      Json{{"healthMax", 400},
                           {"damage", 12},
                           {"speedAnimal", 0.3},
                           {"distToFollow", 20},
                           {"distToAttack", 4.5},
                           {"turnSpeed", 20}},
                      0.5f};
    const Giant wolf{15,
                     "BotWolf",
                     "GiantBotWolf",
                     3,
                     Json{{"healthMax", 500},
                          {"damage", 14},
                          {"speedAnimal", 0.7},
                          {"distToFollow", 35},
                          {"distToAttack", 5},
                          {"turnSpeed", 14}},
                     1.6f};
    Json root = Object("LevelCreatures");
    root["children"] =
        Json::array({Chickens(layout), LevelSixEagles(layout), GiantEntry(layout, bear), EagleFlock(layout),
                     GiantEntry(layout, snake), BearPack(layout), GiantEntry(layout, wolf)});
    return root;
}

}  // namespace worldslice
