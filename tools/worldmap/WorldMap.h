// The world map picture: a shaded top view of the generated ground with its water and villages.
#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <array>
#include <cstdint>
#include <vector>

namespace worldmap {

/// RGBA8 pixels in rows from the top (north, +z) to the bottom; columns from west (−x) to east.
struct Picture {
    int size = 0;
    /// Metres along each side, centred on the world's origin.
    float worldSize = 0;
    std::vector<std::uint8_t> pixels;

    /// The pixel that shows world point (x, z).
    std::array<std::uint8_t, 4> At(float x, float z) const;
};

/// Draws the whole world (layout.size square) at `size` × `size` pixels: the ground coloured by
/// height and slope as the landscape is, shaded by a light from the north-west, the lake and the river
/// in blue, and each village as a roofed marker.
Picture DrawWorldMap(const worldgen::WorldLayout& layout, const std::vector<float>& heights, int size);

}  // namespace worldmap
