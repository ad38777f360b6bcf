// Placing things on the generated ground.
#include "tools/worldslice/Placing.h"

#include <cmath>

namespace worldslice {

using engine::Vector2;
using engine::Vector3;
using worldgen::WorldLayout;

/// Centimetres are plenty for placing things, and keep the files readable.
double Round(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

Json Vec(Vector3 v) {
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

Vector3 OnGround(const WorldLayout& layout, Vector2 p, float lift) {
    return {p.x, worldgen::GroundHeight(layout, p.x, p.y) + lift, p.y};
}

Vector3 OnDrawnGround(const WorldLayout& layout, Vector2 p) {
    return {p.x, worldgen::SurfaceHeight(layout, p.x, p.y), p.y};
}

Json Object(const std::string& name) {
    Json o;
    o["name"] = name;
    return o;
}

Json Placed(Json o, Vector3 position, float heading) {
    o["transform"]["position"] = Vec(position);
    if (heading != 0) o["transform"]["rotation"] = Json::array({0, Round(heading), 0});
    return o;
}

Json Box(Vector3 size, Vector3 centre, bool trigger) {
    Json c = {{"type", "BoxCollider"}, {"isTrigger", trigger}, {"size", Vec(size)}};
    if (centre != Vector3(0)) c["center"] = Vec(centre);
    return c;
}

/// Heading in degrees of a direction on the ground (0 along +z, 90 along +x).
float Heading(Vector2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

const worldgen::Village& VillageNamed(const WorldLayout& layout, const std::string& name) {
    for (const worldgen::Village& v : layout.villages) {
        if (v.name == name) return v;
    }
    return layout.villages.front();
}

/// A point `distance` from the village centre, `degrees` off the way toward the start point.
Vector2 TowardStart(const WorldLayout& layout, const worldgen::Village& village, float distance,
                    float degrees) {
    const Vector2 way = glm::normalize(layout.start - village.centre);
    const float turn = glm::radians(degrees);
    const Vector2 turned(way.x * std::cos(turn) - way.y * std::sin(turn),
                         way.x * std::sin(turn) + way.y * std::cos(turn));
    return village.centre + turned * distance;
}

/// The village's marker, which the farm's props are placed under.
Vector3 Marker(const WorldLayout& layout, const worldgen::Village& village) {
    // A little above the ground: the debug panel puts the owl there.
    return OnGround(layout, village.centre, 3);
}

bool InVillage(const WorldLayout& layout, Vector2 p, float margin) {
    for (const worldgen::Village& v : layout.villages) {
        if (glm::length(p - v.centre) < v.radius + margin) return true;
    }
    return false;
}

float SlopeDegrees(const WorldLayout& layout, Vector2 p) {
    // Over one cell of the height field, the scale at which the ground is drawn and walked on.
    const float step = layout.cellSize();
    const float dx =
        worldgen::GroundHeight(layout, p.x + step, p.y) - worldgen::GroundHeight(layout, p.x - step, p.y);
    const float dz =
        worldgen::GroundHeight(layout, p.x, p.y + step) - worldgen::GroundHeight(layout, p.x, p.y - step);
    return glm::degrees(std::atan(std::sqrt(dx * dx + dz * dz) / (2 * step)));
}

bool Walkable(const WorldLayout& layout, Vector2 p) {
    const float h = worldgen::GroundHeight(layout, p.x, p.y);
    return h > layout.waterLevel + 2 && h < kHighestPasture && SlopeDegrees(layout, p) < kSteepestPasture &&
           glm::length(p - layout.lakeCentre) > layout.lakeRadius * 1.2f &&
           worldgen::DistanceToRiver(layout, p) > layout.riverWidth * 1.5f;
}

}  // namespace worldslice
