// Height-field triangulation and the height/slope colour rules of the landscape.
#include "engine/render/TerrainMesh.h"

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Stable per-face jitter in [-1, 1] so that neighbouring faces of one colour still read apart.
float FaceJitter(int row, int col, int triangle) {
    // Unsigned arithmetic wraps on overflow, so the same row, column and triangle give the same
    // value on every build.
    std::uint32_t h = static_cast<std::uint32_t>(row) * 73856093u ^
                      static_cast<std::uint32_t>(col) * 19349663u ^
                      static_cast<std::uint32_t>(triangle) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits run from 0 to 65535, and 65535 / 32767.5 is 2, so the result spans -1 to 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

// The order of the tests sets the priority: snow, then rock, then the ground kinds. `height` is
// measured from the field's origin, while `at` is a world position, so the noise runs on unbroken
// from one chunk to the next.
glm::vec4 FaceColour(const TerrainPalette& palette, float height, float slopeDegrees, const glm::vec2& at) {
    // Slow noise over the ground moves every limit a little, so the kinds of ground meet in ragged edges.
    const float wander =
        1.0f + palette.edgeJitter * 2.0f * (PerlinNoise(at.x / 37.0f + 11.3f, at.y / 37.0f) - 0.5f);
    // With edgeJitter 0.2, a noise value of 0.75 gives a wander of 1.1 and lifts a limit of 700 to
    // 770. With no jitter and the default palette, a face at 710 sloping 35 degrees is too steep
    // for snow and falls through to rock.
    if (height > palette.snowHeight * wander && slopeDegrees < palette.snowSlope * wander)
        return palette.snow;
    if (slopeDegrees > palette.rockSlope * wander || height > palette.rockHeight * wander)
        return palette.rock;
    // The sand limit is not scaled by wander, so the shore keeps to one height.
    const glm::vec4 ground = height > palette.forestHeight * wander ? palette.forestFloor
                             : height < palette.sandHeight          ? palette.sand
                                                                    : palette.grass;
    // A patchSize of 0 must leave here, before it is used as a divisor below. Sand never takes the
    // meadow colour.
    if (palette.patchSize <= 0.0f || height < palette.sandHeight) return ground;
    const float patch = PerlinNoise(at.x / palette.patchSize, at.y / palette.patchSize);
    // Noise up to 0.45 leaves the ground as it is, 0.75 and above is all meadow, and 0.6 is an
    // even mix.
    return glm::mix(ground, palette.meadow, glm::smoothstep(0.45f, 0.75f, patch));
}

}  // namespace

// Clips the region to the field, then emits two separately coloured triangles per cell. Rows and
// columns stay those of the whole field, not of the region, so the diagonals and the jitter do not
// depend on how the field is cut and chunks meet without a visible change.
MeshData BuildTerrainMesh(const HeightField& field, const TerrainPalette& palette, TerrainRegion region) {
    assert(field.heights.size() == static_cast<std::size_t>(field.rows) * field.cols &&
           "height count mismatch");
    // A field with fewer than two rows or columns has no cells and yields an empty mesh.
    const int cellRows = std::max(0, field.rows - 1);
    const int cellCols = std::max(0, field.cols - 1);
    const int firstRow = std::clamp(region.firstRow, 0, cellRows);
    const int firstCol = std::clamp(region.firstCol, 0, cellCols);
    const int lastRow = region.rows < 0 ? cellRows : std::min(cellRows, firstRow + region.rows);
    const int lastCol = region.cols < 0 ? cellCols : std::min(cellCols, firstCol + region.cols);

    const auto sample = [&](int row, int col) {
        return field.origin + glm::vec3(static_cast<float>(col) * field.cellSize, field.At(row, col),
                                        static_cast<float>(row) * field.cellSize);
    };
    const auto addFace = [&](MeshBuilder& builder, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                             int row, int col, int triangle) {
        // Wound so the front faces up: with x right and z forward, (a, b, c) must turn from +z to +x.
        const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        // Rounding can push normal.y just past 1, where acos returns NaN, hence the clamp. Level
        // ground gives 0 degrees, a vertical face 90.
        const float slope = glm::degrees(std::acos(std::clamp(normal.y, -1.0f, 1.0f)));
        // The samples already include origin.y, and the palette's limits are measured from it, so
        // it is taken off again.
        const float height = (a.y + b.y + c.y) / 3.0f - field.origin.y;
        const glm::vec2 centre((a.x + b.x + c.x) / 3.0f, (a.z + b.z + c.z) / 3.0f);
        glm::vec4 colour = FaceColour(palette, height, slope, centre);
        // A variation of 0.05 scales brightness by 0.95 to 1.05. The clamp keeps pale colours such
        // as snow within 1, and alpha is left alone.
        const float shade = 1.0f + palette.variation * FaceJitter(row, col, triangle);
        colour = glm::vec4(glm::clamp(glm::vec3(colour) * shade, 0.0f, 1.0f), colour.a);
        builder.AddTriangle(a, b, c, colour);
    };

    MeshBuilder builder;
    builder.Reserve(static_cast<std::size_t>(std::max(0, lastRow - firstRow)) *
                    std::max(0, lastCol - firstCol) * 2);
    for (int row = firstRow; row < lastRow; ++row) {
        for (int col = firstCol; col < lastCol; ++col) {
            const glm::vec3 p00 = sample(row, col);
            const glm::vec3 p01 = sample(row, col + 1);
            const glm::vec3 p10 = sample(row + 1, col);
            const glm::vec3 p11 = sample(row + 1, col + 1);
            // The same split as the physics height field, so what is drawn is what rays hit.
            if ((row + col) % 2 != 0) {
                // Odd cells are split along p00 to p11, even ones along p01 to p10. Each triple
                // must keep its order, or the face turns downwards and its normal gives the wrong
                // slope.
                addFace(builder, p00, p10, p11, row, col, 0);
                addFace(builder, p00, p11, p01, row, col, 1);
            } else {
                addFace(builder, p00, p10, p01, row, col, 0);
                addFace(builder, p01, p10, p11, row, col, 1);
            }
        }
    }
    return builder.Take();
}

MeshData BuildWaterPlane(const glm::vec3& centre, const glm::vec2& size, const glm::vec4& colour) {
    MeshBuilder builder;
    builder.AddPlane(glm::translate(glm::mat4(1.0f), centre), size, colour);
    return builder.Take();
}

}  // namespace engine
