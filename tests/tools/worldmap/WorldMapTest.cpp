// The world map: each landmark of the layout shows where it lies, north at the top.
#include "tools/worldmap/WorldMap.h"

#include <gtest/gtest.h>

namespace {

const worldgen::WorldLayout kLayout;

class WorldMapTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        picture = worldmap::DrawWorldMap(kLayout, worldgen::GenerateHeights(kLayout), 256);
    }
    static inline worldmap::Picture picture;
};

bool Watery(std::array<std::uint8_t, 4> p) {
    return p[2] > p[0] + 60 && p[2] > p[1];
}

bool Green(std::array<std::uint8_t, 4> p) {
    return p[1] > p[0] + 20 && p[1] > p[2] + 20;
}

TEST_F(WorldMapTest, IsASquareOfOpaquePixels) {
    ASSERT_EQ(picture.size, 256);
    ASSERT_EQ(picture.pixels.size(), 256u * 256u * 4u);
    for (size_t i = 3; i < picture.pixels.size(); i += 4) ASSERT_EQ(picture.pixels[i], 255);
}

TEST_F(WorldMapTest, ShowsTheLakeAndTheRiverInBlue) {
    EXPECT_TRUE(Watery(picture.At(kLayout.lakeCentre.x, kLayout.lakeCentre.y)));
    const engine::Vector2 bend = kLayout.river[3];
    EXPECT_TRUE(Watery(picture.At(bend.x, bend.y)));
}

TEST_F(WorldMapTest, MarksEachVillageWithARedRoof) {
    for (const worldgen::Village& v : kLayout.villages) {
        const auto p = picture.At(v.centre.x, v.centre.y);
        EXPECT_GT(p[0], p[1] + 60) << v.name;
        EXPECT_GT(p[0], p[2] + 60) << v.name;
    }
}

TEST_F(WorldMapTest, TheMeadowIsGreenAndTheNorthEasternMountainsAreNot) {
    EXPECT_TRUE(Green(picture.At(kLayout.start.x, kLayout.start.y)));
    EXPECT_FALSE(Green(picture.At(800, 800)));
}

TEST_F(WorldMapTest, NorthIsAtTheTopAndWestAtTheLeft) {
    // The lake lies in the south-west, so in the picture's lower-left quarter; read the pixel rows
    // directly rather than through At.
    const float pixelsPerMetre = 256 / kLayout.size;
    const auto col = static_cast<size_t>((kLayout.lakeCentre.x + kLayout.half()) * pixelsPerMetre);
    const auto row = static_cast<size_t>((kLayout.half() - kLayout.lakeCentre.y) * pixelsPerMetre);
    ASSERT_GT(row, 128u);
    ASSERT_LT(col, 128u);
    const std::uint8_t* p = &picture.pixels[(row * 256 + col) * 4];
    EXPECT_TRUE(Watery({p[0], p[1], p[2], p[3]}));
}

}  // namespace
