// FollowCamera: lags a little behind the owl, banks into turns, widens at speed, stays on the owl's side
// of walls and trees.
#include "tests/game/GameFixture.h"

#include "engine/core/Math.h"
#include "engine/core/Project.h"
#include "engine/render/CameraView.h"
#include "engine/render/PropScatter.h"
#include "game/owl/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {
namespace {

using engine::Vector3;

// The owl's camera as the owl's template has it: behind, above, looking a little down.
constexpr const char* kOwl = R"({"name": "Owl", "children": [
  {"name": "Camera", "transform": {"position": [0, 2, -6], "rotation": [12, 0, 0]},
   "components": [{"type": "CameraView", "fieldOfView": 60}, {"type": "FollowCamera"}]}]})";

// Loads an owl with a camera as its child and moves the owl by hand, with no flight code involved.
// The camera's world pose after a number of frames is what the tests measure.
class FollowCameraTest : public GameFixture {
protected:
    FollowCameraTest() {
        // The layer names are set in the constructor, before a test body loads a scene that refers
        // to a layer by name, as the wall's "Props" does.
        engine::Project::Mutable().layers[8] = "terrain";
        engine::Project::Mutable().layers[11] = "Props";
    }
    bool LoadWith(const std::string& extra = "") {
        // Extra objects follow the owl in the same array, so a non-empty string starts with its
        // own comma.
        return Load(std::string(R"({"objects": [)") + kOwl + extra + "]}");
    }
    engine::Transform& Owl() { return Find("Owl")->transform(); }
    engine::Transform& Camera() { return Find("Owl/Camera")->transform(); }
    float FieldOfView() { return Get<engine::CameraView>("Owl/Camera")->fieldOfView; }
};

TEST_F(FollowCameraTest, TrailsTheOwlAndSettlesAtItsRestingSpot) {
    ASSERT_TRUE(LoadWith());
    Frames(1);
    EXPECT_NEAR(glm::distance(Camera().position(), Vector3(0, 2, -6)), 0, 1e-3f) << "starts at rest";
    // The owl jumps 5 units ahead in one go, which moves the resting spot from z = -6 to z = -1.
    // After one frame the camera must lie strictly between the two, and 60 frames later it must
    // have arrived.
    Owl().SetPosition({0, 0, 5});
    Frames(1);
    const float z = Camera().position().z;
    EXPECT_GT(z, -6.0f) << "it follows";
    EXPECT_LT(z, -1.5f) << "but not rigidly";
    Frames(60);
    EXPECT_NEAR(glm::distance(Camera().position(), Vector3(0, 2, -1)), 0, 0.01f);
    // A camera pitched down by 12 degrees looks along (0, -sin 12, cos 12). Both vectors have
    // length 1, so a dot product near 1 means the directions agree.
    const float pitch = glm::radians(12.0f);
    EXPECT_NEAR(glm::dot(Camera().forward(), Vector3(0, -std::sin(pitch), std::cos(pitch))), 1, 1e-4f)
        << "looks where the scene's pose looked";
}

TEST_F(FollowCameraTest, TiltsWithAShareOfTheOwlsClimbAndNeverWithItsRoll) {
    ASSERT_TRUE(LoadWith());
    Frames(1);
    Owl().SetEulerAngles({-20, 0, 30});  // nose up, wings rolled
    Frames(120);
    // Only 0.35 of the owl's 20 degrees of climb reaches the camera: 12 - 7 leaves it looking 5
    // degrees down.
    const float pitch = glm::radians(12.0f - 20.0f * 0.35f);
    EXPECT_NEAR(glm::dot(Camera().forward(), Vector3(0, -std::sin(pitch), std::cos(pitch))), 1, 1e-4f);
    // A right vector with no height means the horizon is level, although the owl is rolled by 30
    // degrees.
    EXPECT_NEAR(Camera().right().y, 0, 1e-4f);
}

TEST_F(FollowCameraTest, BanksIntoTurnsAndLevelsOutAfter) {
    struct Case {
        float degreesPerFrame;
        float rightSideHeight;  // sign of the camera's right vector's height while turning
    } cases[] = {{2, -1}, {-2, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadWith());
        Frames(1);
        // Thirty frames at 2 degrees add up to a 60 degree turn, and the bank is read while the
        // turn is still fresh.
        for (int i = 0; i < 30; ++i) {
            Owl().Rotate({0, c.degreesPerFrame, 0});
            Frames(1);
        }
        // Multiplying by the expected sign lets one comparison serve both directions. A positive
        // yaw must lower the camera's right side, a negative one must raise it, and by more than a
        // 3 degree bank would.
        EXPECT_GT(Camera().right().y * c.rightSideHeight, std::sin(glm::radians(3.0f))) << c.degreesPerFrame;
        Frames(90);
        EXPECT_NEAR(Camera().right().y, 0, 1e-3f) << "level again once the turn is over";
    }
}

TEST_F(FollowCameraTest, OpensTheViewAtSpeedAndClosesItAtRest) {
    ASSERT_TRUE(LoadWith());
    Frames(1);
    for (int i = 0; i < 90; ++i) {
        Owl().Translate({0, 0, 0.3f});  // 18 units per second
        Frames(1);
    }
    EXPECT_GT(FieldOfView(), 69.0f);
    // The widening is capped at 10 degrees over the scene's 60, so the view approaches 70 without
    // passing it.
    EXPECT_LE(FieldOfView(), 70.0f);
    Frames(120);
    EXPECT_NEAR(FieldOfView(), 60.0f, 0.05f);
}

TEST_F(FollowCameraTest, ComesInFrontOfAWallAndGoesBackOutWhenItIsGone) {
    ASSERT_TRUE(LoadWith(R"(, {"name": "Wall", "layer": "Props", "transform": {"position": [0, 1.5, -3]},
      "components": [{"type": "BoxCollider", "size": [10, 10, 0.5]}]})"));
    Frames(2);
    // The wall is 0.5 thick and centred on z = -3, so its face towards the owl lies at -2.75. The
    // camera's usual place at -6 would be behind it.
    EXPECT_GT(Camera().position().z, -2.75f) << "on the owl's side of the wall";
    EXPECT_LT(Camera().position().z, 0.0f) << "still behind the owl";
    Find("Wall")->SetActive(false);
    Frames(90);
    EXPECT_NEAR(glm::distance(Camera().position(), Vector3(0, 2, -6)), 0, 0.05f);
}

// Both models stand at the same spot between the owl and the camera's resting place, so the model
// name alone decides whether the camera comes closer.
TEST_F(FollowCameraTest, ComesInFrontOfATreeButNotOfAnotherProp) {
    struct Case {
        const char* model;
        bool blocks;
    } cases[] = {{"TreePine", true}, {"Barrel", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadWith(std::string(R"(, {"name": "Trees", "components": [{"type": "PropScatter",
          "snapToGround": false, "placements": [{"position": [0, 0, -4]}], "model": ")") +
                             c.model + R"("}]})"));
        // The renderer works the props out when it first draws them; here nothing draws.
        Get<engine::PropScatter>("Trees")->Instances(nullptr);
        Frames(2);
        if (c.blocks) {
            // The camera has to stop more than 1.6 in front of the trunk's centre at z = -4, that
            // is beyond z = -2.4.
            EXPECT_GT(Camera().position().z, -4.0f + 1.6f) << "in front of the trunk";
        } else {
            EXPECT_NEAR(Camera().position().z, -6.0f, 1e-3f) << c.model;
        }
    }
}

}  // namespace
}  // namespace quentest
