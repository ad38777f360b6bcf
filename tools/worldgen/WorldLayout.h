// The shape of Quenmoor's world: where the mountains, lake, river, villages and meadow are.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace worldgen {

struct Village {
    std::string name;
    engine::Vector2 centre;
    float radius;
};

/// Every place the generator shapes the ground around. Positions are world x, z in metres.
struct WorldLayout {
    float size = 2048;     // metres along x and z, centred on the origin
    int resolution = 257;  // height samples along each side
    float waterLevel = 0;  // lake and river surface height
    engine::Vector2 start{0, -120};
    float meadowRadius = 140;
    engine::Vector2 lakeCentre{-620, -600};
    float lakeRadius = 230;
    /// From the northern mountains down to the lake.
    std::vector<engine::Vector2> river{{-40, 880},   {-120, 600},  {-60, 350},  {-220, 120},
                                       {-300, -150}, {-420, -380}, {-560, -520}};
    float riverWidth = 22;
    std::vector<Village> villages{
        {"North", {220, 520}, 90}, {"East", {560, 40}, 90}, {"South", {120, -640}, 100}};

    float cellSize() const { return size / static_cast<float>(resolution - 1); }
    float half() const { return size * 0.5f; }
};

/// Ground height at a world position: rolling forest hills, mountains rising to the east and north
/// with peaks around 500, the lake basin, the river channel, and flattened villages and meadow.
float GroundHeight(const WorldLayout& layout, float x, float z);

/// Distance from a point to the river's polyline.
float DistanceToRiver(const WorldLayout& layout, engine::Vector2 p);

/// Row-major heights (rows along z from −half, columns along x from −half).
std::vector<float> GenerateHeights(const WorldLayout& layout);

/// Height of the ground as the game draws it and collides with it: GroundHeight at the samples of
/// GenerateHeights, flat across each of the two triangles a grid cell is split into. On a slope it can
/// differ from GroundHeight between the samples by a metre or two.
float SurfaceHeight(const WorldLayout& layout, float x, float z);

}  // namespace worldgen
