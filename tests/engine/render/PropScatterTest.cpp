// PropScatter: hand-placed props on the ground, and a seeded scatter that keeps off water, cliffs,
// keep-out circles and its own neighbours.
#include "tests/common/SceneFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/Terrain.h"
#include "engine/render/PropScatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Scatters trees over a small lake and shore and checks where they end up. SetUp writes the
// terrain as JSON, loads it with a PropScatter on a second object and keeps pointers to both
// components for the tests. Instances takes the terrain and returns one matrix for each prop, with
// the hand-placed one first and the random ones after it. The same seed must repeat the layout,
// and moving the object must move it.
class PropScatterTest : public quentest::SceneFixture {
protected:
    // 33 x 33 samples a unit apart from the origin: a lake (height -2) west of x = 16, land (5) east.
    void SetUp() override {
        std::string heights;
        for (int row = 0; row < 33; ++row) {
            // Columns run inside rows, so x changes fastest and each row has 16 samples of lake
            // followed by 17 of land.
            for (int col = 0; col < 33; ++col)
                heights += std::string(heights.empty() ? "" : ",") + (col < 16 ? "-2" : "5");
        }
        ASSERT_TRUE(Load(R"({"objects": [
            {"name": "Ground", "components": [{"type": "Terrain", "resolution": 33, "heights": [)" +
                         heights + R"(]}]},
            {"name": "Trees", "transform": {"position": [16, 0, 16]}, "components": [{"type": "PropScatter",
              "model": "TreePine", "count": 120, "seed": 3, "area": [32, 32], "spacing": 1.5, "keepOut": [[26, 8, 4]],
              "placements": [{"position": [10, 0.5, 10], "heading": 90, "scale": 2}]}]}]})"));
        ground = Find("Ground")->GetComponent<Terrain>();
        scatter = Find("Trees")->GetComponent<PropScatter>();
    }

    const Terrain* ground = nullptr;
    PropScatter* scatter = nullptr;
};

TEST_F(PropScatterTest, PlacementsComeFirstOnTheGroundWithTheirTurnAndScale) {
    const std::span<const Matrix4> props = scatter->Instances(ground);
    ASSERT_FALSE(props.empty());
    const Matrix4& first = props.front();
    // Placements are relative to the object: 16 + 10 = 26 in x and z. That is on land, so the
    // height is 5 + 0.5.
    EXPECT_NEAR(first[3].x, 26.0f, 1e-4f);
    EXPECT_NEAR(first[3].y, 5.5f, 1e-4f) << "half a unit above the ground";
    EXPECT_NEAR(first[3].z, 26.0f, 1e-4f);
    // The first column is the prop's x axis, and its length is the scale.
    EXPECT_NEAR(glm::length(glm::vec3(first[0])), 2.0f, 1e-4f);
    // Turned a quarter to the right: its x axis now points along -z.
    EXPECT_NEAR(first[0].z, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(scatter->Scales().front(), 2.0f);
}

TEST_F(PropScatterTest, RandomPropsKeepOffWaterCliffsKeepOutsAndEachOther) {
    const std::span<const Matrix4> props = scatter->Instances(ground);
    // 120 props are asked for, but the area includes the lake and the spacing takes room, so only
    // a fair share is required.
    ASSERT_GT(props.size(), 40u) << "the land takes a good number";
    std::vector<glm::vec3> spots;
    // Skips the hand-placed prop, which stands at 5.5 and would fail the height check.
    for (std::size_t i = 1; i < props.size(); ++i) spots.emplace_back(props[i][3]);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // The ground climbs from -2 to 5 between x = 15 and 16, so a height of exactly 5 rules out
        // the slope as well as the lake.
        EXPECT_FLOAT_EQ(spots[i].y, 5.0f) << "on the land, not in the lake or on the shore's slope";
        // The keep-out circle is checked at (26, 8) just as the scene gives it, without adding the
        // object's position as placements do.
        EXPECT_GT(glm::length(glm::vec2(spots[i].x - 26, spots[i].z - 8)), 4.0f) << "outside the keep-out";
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            EXPECT_GE(glm::distance(spots[i], spots[j]), 1.5f);
        }
    }
}

TEST_F(PropScatterTest, TheSameSeedGivesTheSamePropsAndMovingReplacesThem) {
    // The matrices are copied because the span may not outlast a rebuild. Begin and end come from
    // two calls, so a repeated call without a change has to return the same storage.
    const std::vector<Matrix4> before(scatter->Instances(ground).begin(), scatter->Instances(ground).end());
    scatter->Invalidate();
    const std::span<const Matrix4> again = scatter->Instances(ground);
    ASSERT_EQ(before.size(), again.size());
    // The comparison is exact, since a layout rebuilt from one seed should not differ even by
    // rounding.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], again[i]);
    Find("Trees")->transform().SetPosition(Vector3(16, 0, 18));
    // Nothing calls Invalidate after the move, so Instances must notice it by itself: 18 + 10 =
    // 28.
    EXPECT_NEAR(scatter->Instances(ground).front()[3].z, 28.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
