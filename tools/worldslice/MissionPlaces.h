// Where each level's mission zone lies, how large it is, and its special meal.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>

namespace worldslice {

struct MissionPlace {
    /// World x, z of the zone's centre, metres.
    engine::Vector2 centre;
    /// Metres; 0 is a level without a zone.
    float radius;
    /// Name part of the level's special meal.
    std::string specialName;
};

/// One entry per level 0 (survival) to 15.
const std::array<MissionPlace, 16>& MissionPlaces();

/// Height of a zone's centre above the ground, metres: the sphere then reaches the treetops where
/// the owl hunts as well as the ground where its prey runs.
inline constexpr float kZoneLift = 10;

}  // namespace worldslice
