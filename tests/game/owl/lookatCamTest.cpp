// lookatCam: faces the object tagged "MainCamera" every frame, with world up kept up.
#include "tests/game/GameFixture.h"

#include "engine/core/Math.h"
#include "game/owl/lookatCam.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Vector3;

class lookatCamTest : public GameFixture {
protected:
    Vector3 Forward() { return Find("Bar")->transform().forward(); }
    void MoveCamera(const Vector3& to) { Find("Camera")->transform().SetPosition(to); }
};

TEST_F(lookatCamTest, TheObjectTurnsToTheMainCameraWhereverItGoes) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}},
      {"name": "Bar", "transform": {"position": [0, 0, 0]}, "components": [{"type": "lookatCam"}]}]})"));
    Frames(1);
    EXPECT_EQ(Get<game::lookatCam>("Bar")->cam.get(), &Find("Camera")->transform());
    struct Case {
        Vector3 camera;
    } cases[] = {{{0, 0, -10}}, {{10, 0, 0}}, {{3, 4, 0}}, {{-5, -5, 5}}};
    for (const Case& c : cases) {
        MoveCamera(c.camera);
        Frames(1);
        const Vector3 wanted = glm::normalize(c.camera);
        EXPECT_NEAR(glm::dot(Forward(), wanted), 1, 1e-5f)
            << c.camera.x << ", " << c.camera.y << ", " << c.camera.z;
        EXPECT_NEAR(Find("Bar")->transform().right().y, 0, 1e-5f) << "no roll: world up stays up";
    }
}

TEST_F(lookatCamTest, WithoutAMainCameraNothingTurns) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Camera", "transform": {"position": [10, 0, 0]}},
      {"name": "Bar", "transform": {"rotation": [0, 30, 0]}, "components": [{"type": "lookatCam"}]}]})"));
    Frames(2);
    EXPECT_NEAR(Find("Bar")->transform().eulerAngles().y, 30, 1e-4f);
}

}  // namespace
}  // namespace quentest
