// airChecker: layer-12 colliders around the owl keep inair false; leaving one sets it.
#include "tests/game/owl/OwlFixture.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Two static boxes far apart: one on the air-check layer, one on the default layer.
constexpr const char* kZones = R"({"name": "AirZone", "layer": 12, "transform": {"position": [100, 10, 0]},
   "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}]},
  {"name": "OtherZone", "layer": 0, "transform": {"position": [-100, 10, 0]},
   "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}]})";

class airCheckerTest : public OwlFixture {
protected:
    void MoveTo(float x) {
        body().SetPosition({x, 10, 0});
        Step(2);
    }
};

TEST_F(airCheckerTest, OnlyTheAirCheckLayerTellsTheOwlWhetherItIsInTheAir) {
    ASSERT_TRUE(LoadOwl(kZones));
    owl().inair = true;
    MoveTo(-100);
    EXPECT_TRUE(owl().inair) << "another layer changes nothing";
    MoveTo(0);
    EXPECT_TRUE(owl().inair);
    MoveTo(100);
    EXPECT_FALSE(owl().inair);
    owl().inair = true;
    Step(1);
    EXPECT_FALSE(owl().inair) << "kept false for as long as the collider stays";
    MoveTo(0);
    EXPECT_TRUE(owl().inair);
}

TEST_F(airCheckerTest, TheCheckerFindsTheControllerOnTheGameManager) {
    ASSERT_TRUE(LoadOwl());
    EXPECT_EQ(Get<game::airChecker>("Player/AirCheck")->pl.get(), &owl());
}

}  // namespace
}  // namespace quentest
