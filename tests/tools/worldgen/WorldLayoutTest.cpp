// WorldLayout: the mountains climb in slopes an owl could walk most of, with a few crags; the drawn
// surface runs through the samples, flat over each triangle of the grid.
#include "tools/worldgen/WorldLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

TEST(WorldLayout, MountainSlopesAreSteepOnlyOnTheirCrags) {
    const worldgen::WorldLayout layout;
    const std::vector<float> heights = worldgen::GenerateHeights(layout);
    const int n = layout.resolution;
    const float cell = layout.cellSize();
    std::vector<float> slopes;
    float highest = 0;
    for (int row = 0; row + 1 < n; ++row) {
        for (int col = 0; col + 1 < n; ++col) {
            const size_t at = static_cast<size_t>(row) * static_cast<size_t>(n) + static_cast<size_t>(col);
            const float h = heights[at];
            const float dx = heights[at + 1] - h;
            const float dz = heights[at + static_cast<size_t>(n)] - h;
            slopes.push_back(glm::degrees(std::atan(std::sqrt(dx * dx + dz * dz) / cell)));
            highest = std::max(highest, h);
        }
    }
    std::sort(slopes.begin(), slopes.end());
    const auto percentile = [&](float p) { return slopes[static_cast<size_t>(p * (slopes.size() - 1))]; };
    // Walls of 80 degrees and more were the fault: cliffs around the villages, the river and the rim.
    EXPECT_LT(percentile(0.9f), 50.0f);
    EXPECT_LT(percentile(0.99f), 65.0f);
    EXPECT_LT(slopes.back(), 75.0f);
    EXPECT_GT(highest, 300.0f) << "still mountains";
}

TEST(WorldLayout, TheDrawnSurfacePassesThroughTheSamplesAndIsFlatOverEachTriangle) {
    const worldgen::WorldLayout layout;
    const std::vector<float> heights = worldgen::GenerateHeights(layout);
    const int n = layout.resolution;
    const float cell = layout.cellSize();
    const auto sample = [&](int row, int col) {
        return heights[static_cast<size_t>(row) * static_cast<size_t>(n) + static_cast<size_t>(col)];
    };
    const auto surface = [&](float row, float col) {
        return worldgen::SurfaceHeight(layout, -layout.half() + col * cell, -layout.half() + row * cell);
    };
    // The most twisted cell of each kind, where the two ways of splitting differ most: an even cell is
    // split from (row, col + 1) to (row + 1, col), an odd one from (row, col) to (row + 1, col + 1).
    const auto twist = [&](int row, int col) {
        return std::abs(sample(row, col) + sample(row + 1, col + 1) - sample(row, col + 1) -
                        sample(row + 1, col));
    };
    std::pair<int, int> cells[2] = {{0, 0}, {0, 1}};
    for (int row = 0; row + 1 < n; ++row) {
        for (int col = 0; col + 1 < n; ++col) {
            auto& best = cells[(row + col) % 2];
            if (twist(row, col) > twist(best.first, best.second)) best = {row, col};
        }
    }
    for (const auto& [row, col] : cells) {
        ASSERT_GT(twist(row, col), 0.5f) << "a cell whose split shows";
        const float r = static_cast<float>(row), c = static_cast<float>(col);
        EXPECT_NEAR(surface(r, c), sample(row, col), 1e-3);
        const float h00 = sample(row, col), h01 = sample(row, col + 1), h10 = sample(row + 1, col),
                    h11 = sample(row + 1, col + 1);
        const bool even = (row + col) % 2 == 0;
        // The centroids of the cell's two triangles lie at the mean of their corners.
        const float first = even ? (h00 + h01 + h10) / 3 : (h00 + h01 + h11) / 3;
        const float second = even ? (h01 + h10 + h11) / 3 : (h00 + h10 + h11) / 3;
        EXPECT_NEAR(surface(r + 1.0f / 3, c + (even ? 1.0f : 2.0f) / 3), first, 1e-3) << row << ", " << col;
        EXPECT_NEAR(surface(r + 2.0f / 3, c + (even ? 2.0f : 1.0f) / 3), second, 1e-3) << row << ", " << col;
    }
}

}  // namespace
