// Drawing the world map from the height field.
#include "tools/worldmap/WorldMap.h"

#include "engine/render/TerrainMesh.h"

#include <algorithm>
#include <cmath>

namespace worldmap {
namespace {

using Colour = glm::vec3;

// Turns a grid of heights into a picture, one pixel at a time. Each pixel's centre becomes a world
// point, whose height and slope are read from the grid by interpolation. A village marker takes
// precedence, then water, then shaded ground. The heights must come from the same layout that is
// passed in, since its resolution and size drive the indexing.
const Colour kDeepWater{0.14f, 0.32f, 0.62f};
const Colour kShallowWater{0.27f, 0.52f, 0.80f};
const Colour kRoof{0.62f, 0.24f, 0.16f};
const Colour kYard{0.86f, 0.78f, 0.56f};
const Colour kOutline{0.18f, 0.12f, 0.08f};

/// Height at a world point, interpolated between the samples of the field.
float HeightAt(const worldgen::WorldLayout& layout, const std::vector<float>& heights, float x, float z) {
    const int n = layout.resolution;
    const float cell = layout.cellSize();
    // Points beyond the map take the height of its edge, which lets the slope sampling step past
    // the border.
    const float fx = std::clamp((x + layout.half()) / cell, 0.0f, static_cast<float>(n - 1));
    const float fz = std::clamp((z + layout.half()) / cell, 0.0f, static_cast<float>(n - 1));
    // Stopping at n - 2 keeps the +1 neighbours inside the grid. On the far edge of 257 samples fx
    // is 256, so c0 is 255 and tx is 1, which reads exactly sample 256.
    const int c0 = std::min(static_cast<int>(fx), n - 2), r0 = std::min(static_cast<int>(fz), n - 2);
    const float tx = fx - static_cast<float>(c0), tz = fz - static_cast<float>(r0);
    const auto h = [&](int r, int c) {
        return heights[static_cast<size_t>(r) * static_cast<size_t>(n) + static_cast<size_t>(c)];
    };
    const float top = h(r0, c0) + (h(r0, c0 + 1) - h(r0, c0)) * tx;
    const float bottom = h(r0 + 1, c0) + (h(r0 + 1, c0 + 1) - h(r0 + 1, c0)) * tx;
    return top + (bottom - top) * tz;
}

/// The landscape's own colour rules for a point of ground.
Colour GroundColour(const engine::TerrainPalette& palette, float height, float slopeDegrees) {
    // The order decides: ground high enough for snow but too steep to hold it falls through to the
    // rock test.
    if (height > palette.snowHeight && slopeDegrees < palette.snowSlope) return palette.snow;
    if (slopeDegrees > palette.rockSlope || height > palette.rockHeight) return palette.rock;
    if (height > palette.forestHeight) return palette.forestFloor;
    if (height < palette.sandHeight) return palette.sand;
    return palette.grass;
}

/// A village seen from above: a sandy yard with a ring of dark outline and a red roof in the middle.
bool VillageColour(const worldgen::WorldLayout& layout, float metresPerPixel, engine::Vector2 p,
                   Colour& out) {
    for (const worldgen::Village& v : layout.villages) {
        const float d = glm::length(p - v.centre);
        // At least ten pixels in radius, so small pictures still show the marker: at 8 m per pixel
        // a village of radius 90 gets 80 m instead of 40.5.
        const float yard = std::max(v.radius * 0.45f, 10 * metresPerPixel);
        if (d > yard) continue;
        const engine::Vector2 local = p - v.centre;
        const float roof = yard * 0.5f;
        if (std::abs(local.x) < roof && std::abs(local.y) < roof * 0.7f) {
            out = kRoof;
        } else {
            // The outline is the outermost two pixels of the yard, whatever the picture's scale.
            out = d > yard - 2 * metresPerPixel ? kOutline : kYard;
        }
        return true;
    }
    return false;
}

}  // namespace

engine::Image DrawWorldMap(const worldgen::WorldLayout& layout, const std::vector<float>& heights, int size) {
    const engine::TerrainPalette palette;
    engine::Image picture = engine::Image::Filled(size, size, {0, 0, 0, 255});
    const float metresPerPixel = layout.size / static_cast<float>(size);
    const glm::vec3 light = glm::normalize(glm::vec3(-1, 1.4f, 1));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const float x = -layout.half() + (static_cast<float>(col) + 0.5f) * metresPerPixel;
            // Rows run downwards while z grows northwards, hence the subtraction: at 512 pixels
            // row 0 lies at z = 1022.
            const float z = layout.half() - (static_cast<float>(row) + 0.5f) * metresPerPixel;
            const float h = HeightAt(layout, heights, x, z);
            const float dx = HeightAt(layout, heights, x + metresPerPixel, z) -
                             HeightAt(layout, heights, x - metresPerPixel, z);
            const float dz = HeightAt(layout, heights, x, z + metresPerPixel) -
                             HeightAt(layout, heights, x, z - metresPerPixel);
            // The differences span two pixels, so the upward part is that same run. A rise of 8 m
            // over 8 m gives a slope of 45 degrees.
            const glm::vec3 normal = glm::normalize(glm::vec3(-dx, 2 * metresPerPixel, -dz));
            // Rounding can push normal.y just past 1, where acos would return NaN.
            const float slope = glm::degrees(std::acos(std::clamp(normal.y, -1.0f, 1.0f)));

            Colour colour;
            if (VillageColour(layout, metresPerPixel, {x, z}, colour)) {
                // The marker covers the ground.
            } else if (h < layout.waterLevel) {
                // Full deep blue is reached 10 m down; a bed 3 m below the surface is three tenths
                // of the way there.
                const float depth = std::clamp((layout.waterLevel - h) / 10.0f, 0.0f, 1.0f);
                colour = glm::mix(kShallowWater, kDeepWater, depth);
            } else {
                // Level ground comes out at about 0.97, and the lower limit keeps slopes facing
                // away from the light readable.
                const float shade = std::clamp(0.55f + 0.6f * glm::dot(normal, light), 0.45f, 1.25f);
                colour = glm::clamp(GroundColour(palette, h, slope) * shade, 0.0f, 1.0f);
            }
            // Rounding comes first because the byte conversion drops fractions: 0.14 becomes 36,
            // not 35.
            const glm::vec3 bytes = glm::round(colour * 255.0f);
            picture.Set(col, row, glm::u8vec4(glm::u8vec3(bytes), 255));
        }
    }
    return picture;
}

}  // namespace worldmap
