// Ground height of the world from layered noise and the layout's shaped places.
#include "tools/worldgen/WorldLayout.h"

#include "engine/core/GridSurface.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace worldgen {
namespace {

float Smooth(float edge0, float edge1, float v) {
    const float t = std::clamp((v - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Fractal noise about 0-1 from the engine's Perlin noise.
float Fbm(float x, float z, int octaves) {
    float sum = 0, amplitude = 0.5f, frequency = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * engine::PerlinNoise(x * frequency + 17.3f * i, z * frequency - 9.1f * i);
        norm += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.03f;
    }
    return sum / norm;
}

/// Sharp crests: 1 on a ridge line, falling off to either side. Each finer layer is flatter than the
/// one before (its amplitude falls faster than its frequency rises), so the big ridges carry the slopes
/// and the fine ones only roughen them.
float Ridged(float x, float z) {
    float sum = 0, amplitude = 0.6f, frequency = 1;
    for (int i = 0; i < 5; ++i) {
        const float n =
            1.0f - std::abs(engine::PerlinNoise(x * frequency + 3.7f * i, z * frequency + 1.3f * i) * 2 - 1);
        sum += amplitude * n;
        amplitude *= 0.4f;
        frequency *= 2.1f;
    }
    return sum;
}

}  // namespace

float DistanceToRiver(const WorldLayout& layout, engine::Vector2 p) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < layout.river.size(); ++i) {
        const engine::Vector2 a = layout.river[i], b = layout.river[i + 1];
        const engine::Vector2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
}

float GroundHeight(const WorldLayout& layout, float x, float z) {
    const engine::Vector2 p(x, z);
    // Forest hills everywhere.
    float h = 12 + 38 * Fbm(x / 420.0f, z / 420.0f, 4);
    // Mountains east and north, strongest in the north-east corner.
    // The range rises over most of a kilometre, so its flanks climb instead of standing up as walls.
    float mountains = std::max(Smooth(150, 950, x), Smooth(250, 1000, z));
    // The river and the villages lie in wide valleys, not at the foot of walls.
    mountains *= Smooth(layout.riverWidth, layout.riverWidth * 14, DistanceToRiver(layout, p));
    for (const Village& v : layout.villages)
        mountains *= Smooth(v.radius, v.radius * 4, glm::length(p - v.centre));
    h += mountains * (30 + 360 * Ridged(x / 900.0f, z / 900.0f));

    // Lake basin in the south-west, with a soft shore.
    const float lakeDistance = glm::length(p - layout.lakeCentre);
    const float lake = 1 - Smooth(layout.lakeRadius * 0.6f, layout.lakeRadius * 1.35f, lakeDistance);
    h = glm::mix(h, layout.waterLevel - 14, lake);

    // The river cuts a channel whose banks blend into the land.
    const float riverDistance = DistanceToRiver(layout, p);
    const float channel = 1 - Smooth(layout.riverWidth * 0.5f, layout.riverWidth * 2.5f, riverDistance);
    h = glm::mix(h, std::min(h, layout.waterLevel - 3), channel);

    // Flat ground for the villages and the meadow at the start point.
    const auto flatten = [&](engine::Vector2 centre, float radius, float target) {
        const float w = 1 - Smooth(radius * 0.7f, radius * 1.6f, glm::length(p - centre));
        h = glm::mix(h, target, w);
    };
    for (const Village& v : layout.villages)
        flatten(v.centre, v.radius, 18 + 8 * Fbm(v.centre.x / 420.0f, v.centre.y / 420.0f, 2));
    flatten(layout.start, layout.meadowRadius, 22);

    // The map's rim rises a little so the world feels enclosed.
    const float rim = std::max(std::abs(x), std::abs(z));
    h += Smooth(layout.half() - 260, layout.half(), rim) * 100;
    return h;
}

namespace {

/// GroundHeight at grid sample (row, col), exactly the value GenerateHeights stores there.
float SampleAt(const WorldLayout& layout, int row, int col) {
    const float cell = layout.cellSize();
    return GroundHeight(layout, -layout.half() + col * cell, -layout.half() + row * cell);
}

}  // namespace

std::vector<float> GenerateHeights(const WorldLayout& layout) {
    std::vector<float> heights(static_cast<size_t>(layout.resolution) *
                               static_cast<size_t>(layout.resolution));
    for (int row = 0; row < layout.resolution; ++row) {
        for (int col = 0; col < layout.resolution; ++col) {
            heights[static_cast<size_t>(row) * static_cast<size_t>(layout.resolution) +
                    static_cast<size_t>(col)] = SampleAt(layout, row, col);
        }
    }
    return heights;
}

float SurfaceHeight(const WorldLayout& layout, float x, float z) {
    const int cells = layout.resolution - 1;
    const float fx = std::clamp((x + layout.half()) / layout.cellSize(), 0.0f, static_cast<float>(cells));
    const float fz = std::clamp((z + layout.half()) / layout.cellSize(), 0.0f, static_cast<float>(cells));
    const int col = std::min(static_cast<int>(fx), cells - 1);
    const int row = std::min(static_cast<int>(fz), cells - 1);
    const engine::GridCell cell{row,
                                col,
                                SampleAt(layout, row, col),
                                SampleAt(layout, row, col + 1),
                                SampleAt(layout, row + 1, col),
                                SampleAt(layout, row + 1, col + 1)};
    return engine::GridCellHeight(cell, fx - static_cast<float>(col), fz - static_cast<float>(row));
}

}  // namespace worldgen
