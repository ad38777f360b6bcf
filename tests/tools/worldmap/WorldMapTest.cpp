// The world map: each landmark of the layout shows where it lies, north at the top and west at the left.
#include "tools/worldmap/WorldMap.h"

#include <gtest/gtest.h>

namespace {

const worldgen::WorldLayout kLayout;
constexpr int kSize = 256;

class WorldMapTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        picture = worldmap::DrawWorldMap(kLayout, worldgen::GenerateHeights(kLayout), kSize);
    }
    /// The pixel that shows world point (x, z), by the map's own scale: the whole world on the picture.
    static glm::u8vec4 At(float x, float z) {
        const float pixelsPerMetre = kSize / kLayout.size;
        return picture.At(static_cast<int>((x + kLayout.half()) * pixelsPerMetre),
                          static_cast<int>((kLayout.half() - z) * pixelsPerMetre));
    }
    static inline engine::Image picture;
};

bool Watery(glm::u8vec4 p) {
    return p.b > p.r + 60 && p.b > p.g;
}

bool Green(glm::u8vec4 p) {
    return p.g > p.r + 20 && p.g > p.b + 20;
}

TEST_F(WorldMapTest, IsASquareOfOpaquePixels) {
    ASSERT_EQ(picture.width, kSize);
    ASSERT_EQ(picture.height, kSize);
    for (size_t i = 3; i < picture.pixels.size(); i += 4) ASSERT_EQ(picture.pixels[i], 255);
}

TEST_F(WorldMapTest, ShowsTheLakeAndTheRiverInBlue) {
    EXPECT_TRUE(Watery(At(kLayout.lakeCentre.x, kLayout.lakeCentre.y)));
    const engine::Vector2 bend = kLayout.river[3];
    EXPECT_TRUE(Watery(At(bend.x, bend.y)));
}

TEST_F(WorldMapTest, MarksEachVillageWithARedRoof) {
    for (const worldgen::Village& v : kLayout.villages) {
        const glm::u8vec4 p = At(v.centre.x, v.centre.y);
        EXPECT_GT(p.r, p.g + 60) << v.name;
        EXPECT_GT(p.r, p.b + 60) << v.name;
    }
}

TEST_F(WorldMapTest, TheMeadowIsGreenAndTheNorthEasternMountainsAreNot) {
    EXPECT_TRUE(Green(At(kLayout.start.x, kLayout.start.y)));
    EXPECT_FALSE(Green(At(800, 800)));
}

TEST_F(WorldMapTest, TheSouthWesternLakeLiesInTheLowerLeftQuarter) {
    ASSERT_LT(kLayout.lakeCentre.x, -kLayout.size / 4);
    ASSERT_LT(kLayout.lakeCentre.y, -kLayout.size / 4);
    EXPECT_TRUE(Watery(picture.At(kSize / 5, kSize * 4 / 5)));
    EXPECT_FALSE(Watery(picture.At(kSize / 5, kSize / 5)));
    EXPECT_FALSE(Watery(picture.At(kSize * 4 / 5, kSize * 4 / 5)));
}

}  // namespace
