// BuildTerrainMesh and BuildWaterPlane: triangulation, regions and the height/slope colours.
#include "engine/render/TerrainMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Checks terrain and water meshes as plain data, with no graphics context. Field fills a height
// grid from a function of row and column, and BuildTerrainMesh turns such a grid into triangles
// whose count, positions, normals and colours are inspected. Columns run along x and rows along z,
// and Field's origin lies away from zero so that a mesh that ignored it would fail. The colour
// tests set the palette's variation to 0 because they compare colours exactly.
HeightField Field(int rows, int cols, float cellSize, float (*height)(int row, int col)) {
    HeightField field;
    field.rows = rows;
    field.cols = cols;
    field.cellSize = cellSize;
    field.origin = {100.0f, -5.0f, 200.0f};
    for (int r = 0; r < rows; ++r) {
        // Heights are stored row by row, so the sample at (r, c) has index r * cols + c.
        for (int c = 0; c < cols; ++c) field.heights.push_back(height(r, c));
    }
    return field;
}

TEST(TerrainMeshTest, TwoUpwardTrianglesPerCellOnTheGrid) {
    const HeightField field =
        Field(4, 5, 2.0f, [](int r, int c) { return static_cast<float>(r * c) * 0.3f; });
    const MeshData mesh = BuildTerrainMesh(field, TerrainPalette{});
    // Cells lie between samples: 4 x 5 samples make 3 x 4 cells, so 24 triangles.
    EXPECT_EQ(mesh.TriangleCount(), 3u * 4u * 2u);
    for (const Vertex& v : mesh.vertices) {
        EXPECT_GT(v.normal.y, 0.0f);
        EXPECT_GE(v.position.x, 100.0f);
        // Five columns span four cells of 2 units, so x ends at 100 + 4 * 2 = 108. Four rows end
        // at z = 200 + 3 * 2 = 206.
        EXPECT_LE(v.position.x, 108.0f);
        EXPECT_GE(v.position.z, 200.0f);
        EXPECT_LE(v.position.z, 206.0f);
    }
    float highest = -1e9f;
    for (const Vertex& v : mesh.vertices) highest = std::max(highest, v.position.y);
    // The highest sample is row 3, column 4: 12 * 0.3 = 3.6 above the origin's -5, so -1.4.
    EXPECT_FLOAT_EQ(highest, -5.0f + 3 * 4 * 0.3f) << "the far corner carries its height";
}

TEST(TerrainMeshTest, RegionsCutTheFieldIntoChunksThatAddUp) {
    const HeightField field =
        Field(9, 9, 1.0f, [](int r, int c) { return std::sin(r * 0.7f) + std::cos(c * 0.4f); });
    // 9 x 9 samples give 64 cells and 128 triangles. The loops below cover them with four regions
    // of 4 x 4 cells, 32 triangles apiece, so a lost or doubled border row would change the sum.
    const std::size_t whole = BuildTerrainMesh(field, TerrainPalette{}).TriangleCount();
    std::size_t chunks = 0;
    for (int r = 0; r < 8; r += 4) {
        for (int c = 0; c < 8; c += 4)
            chunks += BuildTerrainMesh(field, TerrainPalette{}, {r, c, 4, 4}).TriangleCount();
    }
    EXPECT_EQ(chunks, whole);
    // A region is first row, first column, row count and column count, in cells. Starting at 6 in
    // a field of 8 cells leaves 2 each way, so 2 x 2 cells with two triangles each.
    EXPECT_EQ(BuildTerrainMesh(field, TerrainPalette{}, {6, 6, 10, 10}).TriangleCount(), 2u * 2u * 2u)
        << "regions are clipped to the field";
}

TEST(TerrainMeshTest, FacesAreColouredByHeightAndSlope) {
    TerrainPalette palette;
    palette.variation = 0.0f;
    struct Case {
        const char* name;
        float baseHeight;
        float rise;
        glm::vec4 expected;
    };
    // rise is the height gained per cell along x: 0 is flat, 2 is about 63 degrees.
    const Case cases[] = {
        {"low and flat: grass", 5.0f, 0.0f, palette.grass},
        {"by the water: sand", 1.0f, 0.0f, palette.sand},
        {"steep by the water: rock", 1.0f, 2.0f, palette.rock},
        {"above the forest line: forest floor", 100.0f, 0.0f, palette.forestFloor},
        {"steep anywhere: rock", 5.0f, 2.0f, palette.rock},
        {"above the rock line: rock", 600.0f, 0.0f, palette.rock},
        {"high and gentle: snow", 800.0f, 0.1f, palette.snow},
        {"high and steep: rock", 800.0f, 2.0f, palette.rock},
    };
    for (const Case& c : cases) {
        HeightField field;
        field.rows = 2;
        field.cols = 2;
        // Both rows hold the same two heights, so the cell is one plane tilted along x. Its two
        // triangles share one slope, and one expected colour serves for the whole mesh.
        field.heights = {c.baseHeight, c.baseHeight + c.rise, c.baseHeight, c.baseHeight + c.rise};
        const MeshData mesh = BuildTerrainMesh(field, palette);
        ASSERT_EQ(mesh.TriangleCount(), 2u);
        for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.colour, c.expected) << c.name;
    }
}

TEST(TerrainMeshTest, MeadowPatchesAndRaggedEdgesBreakUpTheLargeFaces) {
    // A wide flat plain at grass height, and a slope just gentler than the rock limit along its east half.
    const HeightField field = Field(65, 65, 8.0f, [](int, int c) {
        // Column 32 is still at height 10. From there each cell climbs 8 * tan(35 degrees), about
        // 5.6, which reaches about 189 at column 64.
        return c < 32 ? 10.0f : 10.0f + static_cast<float>(c - 32) * 8.0f * std::tan(glm::radians(35.0f));
    });
    TerrainPalette palette;
    palette.variation = 0.0f;
    // Builds the mesh with the given palette and counts vertices by colour. Grass, meadow and
    // blended are counted on the plain, rock and the vertex total on the slope.
    const auto colours = [&](const TerrainPalette& p) {
        int grass = 0, meadow = 0, blended = 0, rock = 0, slope = 0;
        for (const Vertex& v : BuildTerrainMesh(field, p).vertices) {
            // Column 32 lies at x = 100 + 32 * 8 = 356, the foot of the slope. Vertices from there
            // eastwards count towards the rock line and not towards the patches.
            if (v.position.x >= 100.0f + 32 * 8.0f) {
                rock += v.colour == p.rock ? 1 : 0;
                slope += 1;
                continue;
            }
            grass += v.colour == p.grass ? 1 : 0;
            meadow += v.colour == p.meadow ? 1 : 0;
            // A colour that is neither pure grass nor pure meadow is taken as a blend of the two.
            blended += v.colour != p.grass && v.colour != p.meadow ? 1 : 0;
        }
        return std::array<int, 5>{grass, meadow, blended, rock, slope};
    };
    const std::array<int, 5> plain = colours(palette);
    EXPECT_EQ(plain[1] + plain[2], 0) << "no patches by default";
    EXPECT_EQ(plain[3], 0) << "a straight rock line, above the slope";
    // The plain is 256 by 512 units, wide enough for several patches of this size with grass
    // between them.
    palette.patchSize = 90.0f;
    palette.edgeJitter = 0.2f;
    const std::array<int, 5> patched = colours(palette);
    EXPECT_GT(patched[0], 0) << "grass remains";
    EXPECT_GT(patched[1], 0) << "whole meadow patches";
    EXPECT_GT(patched[2], 0) << "soft edges between them";
    EXPECT_GT(patched[3], 0) << "the rock line wanders down the slope in places";
    EXPECT_LT(patched[3], patched[4]) << "and up it in others";
}

TEST(TerrainMeshTest, WaterPlaneIsAnUpwardQuadOfItsSize) {
    const MeshData water = BuildWaterPlane({10.0f, 2.0f, -4.0f}, {6.0f, 8.0f}, {0.2f, 0.4f, 0.8f, 0.6f});
    ASSERT_EQ(water.TriangleCount(), 2u);
    for (const Vertex& v : water.vertices) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(v.position.y, 2.0f);
        // A vertex of the quad is a corner, so it lies exactly half the size from the centre: 6 /
        // 2 = 3 along x and 8 / 2 = 4 along z.
        EXPECT_FLOAT_EQ(std::abs(v.position.x - 10.0f), 3.0f);
        EXPECT_FLOAT_EQ(std::abs(v.position.z + 4.0f), 4.0f);
        EXPECT_FLOAT_EQ(v.colour.a, 0.6f);
    }
}

}  // namespace
}  // namespace engine
