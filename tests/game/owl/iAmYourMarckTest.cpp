// iAmYourMarck: follows its parent over the ground at its own height, with a fixed local turn.
#include "tests/game/GameFixture.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {
namespace {

using engine::Vector3;

// Moves and turns a parent object and checks where its marker child ends up. The marker takes x
// and z from the parent but holds its own world height, and its local rotation stays as set in the
// scene. One frame has to pass after each change before the marker is read.
class iAmYourMarckTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "Owl", "transform": {"position": [1, 50, 2]}, "children": [
            {"name": "Marker", "transform": {"position": [0, -45, 0]},
             "components": [{"type": "iAmYourMarck", "rotation": [30, 0, 0]}]}]}]})"));
        Frames(1);
    }
    engine::Transform& owl() { return Find("Owl")->transform(); }
    engine::Transform& marker() { return Find("Owl/Marker")->transform(); }
};

// The marker starts at 50 - 45 = 5. An ordinary child would rise to 15 with the parent, but this
// one stays at 5.
TEST_F(iAmYourMarckTest, TheMarkerKeepsItsHeightWhenTheParentClimbs) {
    owl().Translate({0, 10, 0}, engine::Space::World);
    Frames(1);
    EXPECT_NEAR(marker().position().y, 5, 1e-4f);
    EXPECT_NEAR(marker().position().x, 1, 1e-4f);
    EXPECT_NEAR(marker().position().z, 2, 1e-4f);
}

TEST_F(iAmYourMarckTest, TheMarkerFollowsTheParentAlongTheGround) {
    owl().Translate({5, 0, -3}, engine::Space::World);
    Frames(1);
    EXPECT_NEAR(marker().position().x, 6, 1e-4f);
    EXPECT_NEAR(marker().position().z, -1, 1e-4f);
    EXPECT_NEAR(marker().position().y, 5, 1e-4f);
}

TEST_F(iAmYourMarckTest, TheMarkerKeepsItsTurnRelativeToTheParent) {
    owl().SetEulerAngles({0, 120, 0});
    Frames(1);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(marker().localRotation(), engine::EulerToQuat({30, 0, 0}))), 1, 1e-5f);
    EXPECT_NEAR(marker().position().x, 1, 1e-4f) << "still right under the parent";
    EXPECT_NEAR(marker().position().z, 2, 1e-4f);
}

}  // namespace
}  // namespace quentest
