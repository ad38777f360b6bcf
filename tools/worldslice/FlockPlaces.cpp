// The flock's places: where neutral owls wait to be recruited and where villagers hand out work.
#include "tools/worldslice/FlockPlaces.h"

#include "tools/worldslice/Placing.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace worldslice {
namespace {

using engine::Vector2;
using worldgen::WorldLayout;

/// Tries at most this many turns of the search around a wanted place, and turns by this much each time.
constexpr int kPlaceTries = 24;
constexpr float kPlaceTurn = 15;

/// Tries per ring of the search; each further ring lies `around` metres farther out.
constexpr int kTriesPerRing = 8;

/// `wanted`, or the first dry walkable point found by circling it at `around` metres and beyond.
Vector2 DryPlace(const WorldLayout& layout, Vector2 wanted, float around) {
    if (Walkable(layout, wanted)) return wanted;
    for (int i = 1; i <= kPlaceTries; ++i) {
        const int ring = 1 + i / kTriesPerRing;
        const float a = glm::radians(kPlaceTurn * static_cast<float>(i));
        const float r = around * static_cast<float>(ring);
        const Vector2 p = wanted + Vector2(std::sin(a), std::cos(a)) * r;
        if (Walkable(layout, p)) return p;
    }
    return wanted;
}

Json Owl(const WorldLayout& layout, int number, Vector2 wanted, Vector2 facing) {
    const Vector2 p = DryPlace(layout, wanted, 12);
    return Placed(Json{{"template", "NeutralOwl"}, {"name", "NeutralOwl" + std::to_string(number)}},
                  OnGround(layout, p, 0.1f), Heading(facing - p));
}

Json Giver(const WorldLayout& layout, const worldgen::Village& village) {
    // By the village's way toward the meadow, facing travellers who arrive from there.
    const Vector2 p = DryPlace(layout, TowardStart(layout, village, village.radius * 0.45f, 25), 6);
    return Placed(Json{{"template", "MissionGiver"}, {"name", "MissionGiver" + village.name}},
                  OnGround(layout, p), Heading(layout.start - p));
}

}  // namespace

Json FlockTemplate(const WorldLayout& layout) {
    Json owls = Object("NeutralOwls");
    owls["children"] = Json::array();
    int number = 0;
    // Two on the meadow, in sight of the start.
    for (const Vector2 offset : {Vector2(-28, 34), Vector2(36, 22)})
        owls["children"].push_back(Owl(layout, ++number, layout.start + offset, layout.start));
    for (const worldgen::Village& v : layout.villages) {
        // A third and two thirds of the way out, then two at the village's edge.
        const Vector2 way = v.centre - layout.start;
        for (const float part : {0.33f, 0.66f}) {
            const Vector2 side = glm::normalize(Vector2(-way.y, way.x)) * 15.0f;
            owls["children"].push_back(Owl(layout, ++number, layout.start + way * part + side, layout.start));
        }
        for (const float degrees : {-35.0f, 35.0f})
            owls["children"].push_back(
                Owl(layout, ++number, TowardStart(layout, v, v.radius * 1.1f, degrees), v.centre));
    }
    Json givers = Object("MissionGivers");
    givers["children"] = Json::array();
    for (const worldgen::Village& v : layout.villages) givers["children"].push_back(Giver(layout, v));

    Json babyTemplate = {{"template", "OwlBaby"}, {"name", "BabyTemplate"}, {"active", false}};
    Json flock = Object("Flock");
    flock["children"] = Json::array({owls, givers, babyTemplate});
    return flock;
}

}  // namespace worldslice
