// The world map picture: a shaded top view of the generated ground with its water and villages.
#pragma once

#include "tools/worldgen/WorldLayout.h"

#include "engine/render/Image.h"

#include <vector>

namespace worldmap {

/// Draws the whole world (layout.size square) at `size` × `size` pixels, north (+z) at the top and west
/// (−x) at the left: the ground coloured by height and slope as the landscape is, shaded by a light
/// from the north-west, the lake and the river in blue, and each village as a roofed marker.
engine::Image DrawWorldMap(const worldgen::WorldLayout& layout, const std::vector<float>& heights, int size);

}  // namespace worldmap
