// Placing things on the generated ground: rounding, object entries, transforms, colliders, villages.
#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldslice/JsonLayout.h"

#include <string>

namespace worldslice {

/// Ground animals keep to dry, walkable ground below the high mountains, metres.
inline constexpr float kHighestPasture = 320;
/// Nor do they stand on mountainsides steeper than this, degrees.
inline constexpr float kSteepestPasture = 30;

/// Centimetres are plenty for placing things, and keep the files readable.
double Round(float v);

/// A position as a JSON array, rounded to centimetres.
Json Vec(engine::Vector3 v);

/// The point on the ground under x, z (`p`), raised by `lift` metres. Creatures, zones and triggers are
/// placed by it (what they do in the game was tuned on these heights).
engine::Vector3 OnGround(const worldgen::WorldLayout& layout, engine::Vector2 p, float lift = 0);

/// The point under x, z (`p`) on the ground as the game draws it: where a prop stands on it.
engine::Vector3 OnDrawnGround(const worldgen::WorldLayout& layout, engine::Vector2 p);

/// A scene object entry with only its name.
Json Object(const std::string& name);

/// `o` with its position and, when not 0, its heading in degrees.
Json Placed(Json o, engine::Vector3 position, float heading = 0);

/// A box collider entry; `centre` is left out when 0.
Json Box(engine::Vector3 size, engine::Vector3 centre, bool trigger);

/// Heading in degrees of a direction on the ground (0 along +z, 90 along +x).
float Heading(engine::Vector2 direction);

/// The village called `name` ("North", "East", "South"); the first one when none is.
const worldgen::Village& VillageNamed(const worldgen::WorldLayout& layout, const std::string& name);

/// A point `distance` from the village centre, `degrees` off the way toward the start point.
engine::Vector2 TowardStart(const worldgen::WorldLayout& layout, const worldgen::Village& village,
                            float distance, float degrees);

/// The village's marker, which the farm's props are placed under.
engine::Vector3 Marker(const worldgen::WorldLayout& layout, const worldgen::Village& village);

/// Whether `p` lies inside any village, widened by `margin` metres.
bool InVillage(const worldgen::WorldLayout& layout, engine::Vector2 p, float margin);

/// Steepness of the ground at `p`, degrees from the level.
float SlopeDegrees(const worldgen::WorldLayout& layout, engine::Vector2 p);

/// Dry, gentle ground below the high mountains, away from the lake and the river: where ground animals go.
bool Walkable(const worldgen::WorldLayout& layout, engine::Vector2 p);

}  // namespace worldslice
