// Camera: the left-handed view and projection conventions.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

glm::vec3 ToNdc(const Camera& camera, const glm::vec3& world) {
    const glm::vec4 clip = camera.Projection(1.0f) * camera.View() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(CameraTest, LooksAlongPlusZWithXRightAndYUp) {
    Camera camera;
    camera.position = {1.0f, 2.0f, 3.0f};
    EXPECT_NEAR(glm::length(ToNdc(camera, {1.0f, 2.0f, 13.0f}) * glm::vec3(1, 1, 0)), 0.0f, 1e-5f);
    EXPECT_GT(ToNdc(camera, {2.0f, 2.0f, 13.0f}).x, 0.0f) << "+x is to the right";
    EXPECT_GT(ToNdc(camera, {1.0f, 3.0f, 13.0f}).y, 0.0f) << "+y is up";
}

TEST(CameraTest, DepthRunsFromMinusOneAtNearToOneAtFar) {
    Camera camera;
    camera.nearPlane = 0.5f;
    camera.farPlane = 100.0f;
    EXPECT_NEAR(ToNdc(camera, {0.0f, 0.0f, 0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(ToNdc(camera, {0.0f, 0.0f, 100.0f}).z, 1.0f, 1e-4f);
}

TEST(CameraTest, FieldOfViewIsVertical) {
    Camera camera;
    camera.fieldOfView = 90.0f;
    // At 45 degrees up the point sits on the top edge; with aspect 1 the same holds sideways.
    EXPECT_NEAR(ToNdc(camera, {0.0f, 10.0f, 10.0f}).y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
