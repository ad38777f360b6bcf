// The owl's templates as the game scene uses them: the body's parts and the on-screen controls.
#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/owl/HeightSlider.h"
#include "game/owl/PlayerController.h"
#include "game/owl/airChecker.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::KeyCode;
using engine::Vector2;

// Loads the project and a flight scene made from the owl's templates, then checks that the parts
// are wired together and that the controls reach the owl. Touches, keys and pad buttons are
// injected at the input layer, and the results are read from the PlayerController and the
// GameManager. This covers the bindings in the data as well as the code behind them.
class OwlTemplatesTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Project::Load());
        // The stored tutorial flag has to be in place before the scene loads, since components may
        // read it as they start.
        engine::Prefs::SetInt("tutor", 1);
        // On failure the last log line is printed, which usually tells why the scene did not load.
        ASSERT_TRUE(world->LoadSceneNow("../../tests/scenario/OwlFlightField"))
            << engine::Log::Lines().back().text;
        Frames(1);
    }
    game::PlayerController& owl() { return *game::PlayerController::Instance; }
    Vector2 Centre(const char* path) { return Get<engine::RectTransform>(path)->layout().Centre(); }
    // Press and release get a frame each. If both were injected before a single frame, the press
    // could go unseen.
    void Key(KeyCode key) {
        engine::Input::InjectKey(key, true);
        Frames(1);
        engine::Input::InjectKey(key, false);
        Frames(1);
    }
};

TEST_F(OwlTemplatesTest, TheBodyCarriesItsProbesAirCheckJumpTargetModelAndCamera) {
    // A scene can load and still log errors about its contents, so a clean log is checked before
    // the parts are.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    struct Case {
        const char* path;
        bool trigger;
    } probes[] = {{"Player/trforward", true}, {"Player/trback", true}, {"Player/AirCheck", true}};
    for (const Case& c : probes) {
        const auto* collider = Get<engine::Collider>(c.path);
        ASSERT_NE(collider, nullptr) << c.path;
        EXPECT_EQ(collider->isTrigger(), c.trigger) << c.path;
    }
    EXPECT_GT(Find("Player/trforward")->transform().localPosition().z, 0) << "in front";
    EXPECT_LT(Find("Player/trback")->transform().localPosition().z, 0) << "behind";
    EXPECT_EQ(Find("Player/AirCheck")->layer, 12);
    EXPECT_NE(Get<game::airChecker>("Player/AirCheck"), nullptr);
    // Comparing addresses shows that the controller's references lead to this very owl's parts and
    // not just to something of the right type.
    EXPECT_EQ(owl().trJump.get(), &Find("Player/JumpTarget")->transform());
    EXPECT_EQ(owl().mesh.get(), Find("Player/MeshPlayer"));

    engine::Object* camera = Find("Player/Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->tag, "MainCamera");
    EXPECT_NE(camera->GetComponent<engine::CameraView>(), nullptr);
    EXPECT_LT(camera->transform().localPosition().z, 0) << "behind";
    EXPECT_GT(camera->transform().localPosition().y, 0) << "above";
    EXPECT_FALSE(Get<engine::Rigidbody>("Player")->useGravity());
}

TEST_F(OwlTemplatesTest, TheControlsSitInTheLowerCornersJoystickLeftSliderAndButtonsRight) {
    struct Case {
        const char* path;
        // The bounds are for the control's centre on a 1280 x 720 screen with y growing upwards,
        // so 640 and 360 are the middle. The tall height slider has its centre higher up and gets
        // a wider limit of 560.
        float minX, maxX, maxY;
    } cases[] = {
        {"Controls/Joystick", 0, 640, 360},
        {"Controls/HeightSlider", 1100, 1280, 560},
        {"Controls/JumpButton", 900, 1280, 360},
        {"Controls/RunButton", 900, 1280, 360},
    };
    for (const Case& c : cases) {
        const Vector2 centre = Centre(c.path);
        EXPECT_TRUE(centre.x > c.minX && centre.x < c.maxX && centre.y < c.maxY)
            << c.path << " at " << centre.x << ", " << centre.y;
    }
    EXPECT_EQ(owl().heightSlider.get(), Get<game::HeightSlider>("Controls/HeightSlider"));
    EXPECT_TRUE(engine::VirtualInput::AxisExists("Horizontal"));
    EXPECT_TRUE(engine::VirtualInput::AxisExists("Vertical"));
}

TEST_F(OwlTemplatesTest, TheRunAndJumpButtonsAnswerFingersKeysAndPads) {
    ASSERT_TRUE(Press("Controls/JumpButton"));
    // A jump sets the timer to 1.5 s, and one frame of 1/60 s has already been taken off when it
    // is read.
    EXPECT_FLOAT_EQ(owl().jumpf, 1.5f - 1.0f / 60) << "jumped a frame ago";
    // Waiting longer than the 1.5 s lets the first jump's timer run out, so the value read next
    // must come from the space key.
    Simulate(1.6f);
    Key(KeyCode::Space);
    // Key runs two frames, so the timer is slightly below 1.5 here and an exact comparison would
    // depend on the frame of the press.
    EXPECT_GT(owl().jumpf, 1.4f);
    ASSERT_TRUE(Press("Controls/RunButton"));
    EXPECT_EQ(owl().speedFocus, 2);
    // A run costs 10 energy. The key and the pad button each take another 10 although the boost is
    // already running, so the falling energy proves that every binding works where speedFocus
    // could not.
    EXPECT_EQ(owl().energyCurrent, 90);
    Key(KeyCode::LeftShift);
    EXPECT_EQ(owl().energyCurrent, 80);
    engine::Input::InjectGamepadButton(engine::GamepadButton::B, true);
    Frames(1);
    EXPECT_EQ(owl().energyCurrent, 70);
}

TEST_F(OwlTemplatesTest, TheJoystickAndTheKeyboardSteerTheOwl) {
    engine::Input::InjectPointerDown(1, 200, 200);
    Frames(1);
    // Dragging the finger 100 units straight up is enough for a full deflection of 1.
    engine::Input::InjectPointerMove(1, 200, 300);
    Frames(2);
    EXPECT_FLOAT_EQ(game::GameManager::Instance->JoyPos.y, 1);
    engine::Input::InjectPointerUp(1, 200, 300);
    Frames(1);
    engine::Input::InjectKey(KeyCode::D, true);
    Frames(1);
    EXPECT_FLOAT_EQ(game::GameManager::Instance->JoyPos.x, 1) << "keys count while the joystick rests";
    // The steering key is released and the climb key pressed before the same frame, to check that
    // the height keys are bound in this scene too.
    engine::Input::InjectKey(KeyCode::D, false);
    engine::Input::InjectKey(KeyCode::Q, true);
    Frames(1);
    EXPECT_EQ(owl().heightSlider->Value(), 1);
}

}  // namespace
}  // namespace quentest
