// WorldLayout: the mountains climb in slopes an owl could walk most of, with a few crags.
#include "tools/worldgen/WorldLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

}  // namespace
