// MapScript in the scene's map panel: the marker lies where the owl is on the world map picture.
#include "tests/game/ui/UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MapScript.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Loads the windows canvas, opens the map panel and reads the marker's anchored position after
// moving the owl. World x drives marker x and world z drives marker y, while height plays no part.
// The marker is read one frame after each move, because the script places it during the frame.
class MapScriptTest : public UiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadWindows());
        Find("Windows/MapPanel")->SetActive(true);
        Frames(1);
    }
    game::MapScript& map() { return *Get<game::MapScript>("Windows/MapPanel"); }
    engine::Vector2 Marker() {
        return Get<engine::RectTransform>("Windows/MapPanel/Map/Marker")->anchoredPosition;
    }
};

TEST_F(MapScriptTest, TheMarkerFollowsTheOwlAcrossTheMapsScale) {
    const engine::Vector2 size = Get<engine::RectTransform>("Windows/MapPanel/Map")->size();
    // World units per map unit: dividing the owl's coordinate by this gives the marker's offset.
    EXPECT_FLOAT_EQ(map().devider.x, map().map_size.x / size.x);
    const struct {
        engine::Vector3 owl;
        engine::Vector2 marker;
    } cases[] = {{{0, 30, 0}, {0, 0}},
                 {{1024, 30, -1024}, {size.x / 2, -size.y / 2}},
                 {{-512, 80, 256}, {-size.x / 4, size.y / 8}},
                 // Past the map's edge the marker is not held back.
                 {{2048, 0, 0}, {size.x, 0}}};
    // An owl at x 1024 is expected half a map width from the centre, so the full width stands for
    // 2048 world units.
    for (const auto& c : cases) {
        Find("Player")->transform().SetPosition(c.owl);
        Frames(1);
        EXPECT_NEAR(Marker().x, c.marker.x, 1e-3) << c.owl.x;
        EXPECT_NEAR(Marker().y, c.marker.y, 1e-3) << c.owl.z;
    }
}

TEST_F(MapScriptTest, TheMagicNumberDividesTheMapping) {
    map().magic_number = {2, 4};
    Find("Player")->transform().SetPosition({1024, 0, 1024});
    Frames(1);
    const engine::Vector2 size = Get<engine::RectTransform>("Windows/MapPanel/Map")->size();
    // Without the magic number x 1024 gives size.x / 2; dividing by 2 leaves size.x / 4. On y,
    // size.y / 2 divided by 4 leaves size.y / 8.
    EXPECT_NEAR(Marker().x, size.x / 4, 1e-3);
    EXPECT_NEAR(Marker().y, size.y / 8, 1e-3);
    EXPECT_EQ(map().tmpVect2, Marker());
}

}  // namespace
}  // namespace quentest
