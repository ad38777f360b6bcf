// CameraView.WorldToScreenPoint: world points to screen pixels through the camera object's pose.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CameraViewTest, WorldPointsLandWhereTheCameraSeesThemAndNothingBehindIt) {
    Screen::SetSize(1600, 900);
    World world;
    Object* object = world.CreateObject("Camera");
    object->transform().SetPosition({10.0f, 5.0f, 0.0f});
    // Turned to look along +x: world +z is then on the screen's left.
    object->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    CameraView* view = object->AddComponent<CameraView>();
    view->fieldOfView = 90.0f;
    struct Case {
        Vector3 world;
        Vector2 screen;
    } cases[] = {
        {{20.0f, 5.0f, 0.0f}, {800.0f, 450.0f}},   // straight ahead: the centre
        {{20.0f, 15.0f, 0.0f}, {800.0f, 900.0f}},  // 45 degrees up: the top edge
        {{20.0f, 5.0f, 5.0f}, {800.0f - 0.5f * 450.0f, 450.0f}},
    };
    for (const Case& c : cases) {
        Vector2 screen{-1.0f};
        ASSERT_TRUE(view->WorldToScreenPoint(c.world, screen));
        EXPECT_NEAR(screen.x, c.screen.x, 0.5f) << c.world.x << ", " << c.world.y << ", " << c.world.z;
        EXPECT_NEAR(screen.y, c.screen.y, 0.5f) << c.world.x << ", " << c.world.y << ", " << c.world.z;
    }
    Vector2 untouched{-1.0f};
    EXPECT_FALSE(view->WorldToScreenPoint({0.0f, 5.0f, 0.0f}, untouched)) << "behind the camera";
    EXPECT_EQ(untouched, Vector2(-1.0f));
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace engine
