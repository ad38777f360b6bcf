// TouchAndMoveJoystick: the knob under the finger, the rim, the axes it registers and how it looks.
#include "tests/game/GameFixture.h"

#include "engine/input/Input.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/owl/TouchAndMoveJoystick.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using engine::Vector2;
using game::MobileInput::TouchAndMoveJoystick;

// Drives an on-screen joystick with injected pointer events and reads the result from the virtual
// axes, the knob's position and the touch area's alpha. A press sets the centre, a drag is
// measured from that centre, and a release puts the axes back to 0. Each pointer helper steps one
// frame after its event, because the input has to be processed before anything is checked. The
// same finger number must be used from press to release.
constexpr int kFinger = 1;
constexpr Vector2 kTouch{200, 200};

class TouchAndMoveJoystickTest : public GameFixture {
protected:
    /// The touch area covers the left half of a 1280 x 720 screen; `joystick` adds fields to the component.
    bool LoadJoystick(const std::string& joystick = "") {
        // The extra text is spliced in after the last field of the component, so it has to begin
        // with a comma. The knob is no raycast target, which leaves touches on it to the area
        // below.
        return Load(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Area", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
              {"type": "UiImage", "color": [0.2, 0.4, 0.6, 0.5]},
              {"type": "TouchAndMoveJoystick", "joystick": {"ref": "Canvas/Area/Knob"})" +
                    joystick + R"(}],
             "children": [{"name": "Knob", "components": [
               {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [80, 80]},
               {"type": "UiImage", "raycastTarget": false}]}]}]}]})");
    }
    void Down(Vector2 at) {
        engine::Input::InjectPointerDown(kFinger, at.x, at.y);
        Frames(1);
    }
    void Drag(Vector2 to) {
        engine::Input::InjectPointerMove(kFinger, to.x, to.y);
        Frames(1);
    }
    void Up(Vector2 at) {
        engine::Input::InjectPointerUp(kFinger, at.x, at.y);
        Frames(1);
    }
    static float Axis(const char* name) {
        const engine::VirtualAxis* axis = engine::VirtualInput::FindAxis(name);
        // A missing axis gives -99, far from the values expected here, so it cannot be mistaken
        // for an axis at rest.
        return axis ? axis->value() : -99.0f;
    }
    Vector2 Knob() { return Get<engine::RectTransform>("Canvas/Area/Knob")->screenPosition(); }
    bool KnobShown() { return Find("Canvas/Area/Knob")->activeSelf(); }
    float AreaAlpha() { return Get<engine::UiImage>("Canvas/Area")->color.a; }
    TouchAndMoveJoystick& joystick() { return *Get<TouchAndMoveJoystick>("Canvas/Area"); }
};

// Pressing alone gives no offset, so both axes stay at 0 while the knob appears under the finger.
// After the release it is hidden but not moved.
TEST_F(TouchAndMoveJoystickTest, ATapWithoutDragLeavesTheAxesAtRestAndShowsTheKnobOnlyWhileDown) {
    ASSERT_TRUE(LoadJoystick());
    EXPECT_FALSE(KnobShown());
    Down(kTouch);
    EXPECT_TRUE(KnobShown());
    EXPECT_EQ(Knob(), kTouch);
    EXPECT_EQ(Axis("Horizontal"), 0);
    EXPECT_EQ(Axis("Vertical"), 0);
    Up(kTouch);
    EXPECT_FALSE(KnobShown());
    EXPECT_EQ(Knob(), kTouch) << "hidden at the centre of the last touch";
    EXPECT_EQ(Axis("Horizontal"), 0);
}

// The range is 100 pixels. A drag of (50, 0) gives 0.5. A drag of (100, 100) is about 141.4 long,
// so it is shortened to 100 along the same direction, giving 70.711 pixels and 0.70711 on each
// axis. The clamp therefore works on the length and not on x and y separately.
TEST_F(TouchAndMoveJoystickTest, TheOffsetOverTheRangeIsTheAxisValueClampedToTheRim) {
    struct Case {
        Vector2 drag;
        float horizontal, vertical;
        Vector2 knob;
    } cases[] = {
        {{300, 0}, 1, 0, {100, 0}},
        {{100, 100}, 0.70711f, 0.70711f, {70.711f, 70.711f}},
        {{50, 0}, 0.5f, 0, {50, 0}},
        {{0, -40}, 0, -0.4f, {0, -40}},
        {{-600, -600}, -0.70711f, -0.70711f, {-70.711f, -70.711f}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadJoystick());
        Down(kTouch);
        // Drags are given as offsets, while the pointer event needs a screen position.
        Drag(kTouch + c.drag);
        EXPECT_NEAR(Axis("Horizontal"), c.horizontal, 1e-4f) << c.drag.x << ", " << c.drag.y;
        EXPECT_NEAR(Axis("Vertical"), c.vertical, 1e-4f) << c.drag.x << ", " << c.drag.y;
        EXPECT_NEAR(Knob().x - kTouch.x, c.knob.x, 1e-2f);
        EXPECT_NEAR(Knob().y - kTouch.y, c.knob.y, 1e-2f);
        Up(kTouch + c.drag);
        // The axes must drop to 0 in the frame of the release, with no glide back.
        EXPECT_EQ(Axis("Horizontal"), 0) << "released at once";
        EXPECT_EQ(Axis("Vertical"), 0);
    }
}

// The sideways half of the drag is dropped: (50, 50) still gives 0.5 vertically, and reading the
// unregistered axis yields 0.
TEST_F(TouchAndMoveJoystickTest, AnOnlyVerticalJoystickRegistersNoHorizontalAxis) {
    ASSERT_TRUE(LoadJoystick(R"(, "axesToUse": "OnlyVertical")"));
    EXPECT_FALSE(engine::VirtualInput::AxisExists("Horizontal"));
    Down(kTouch);
    Drag(kTouch + Vector2(50, 50));
    EXPECT_NEAR(Axis("Vertical"), 0.5f, 1e-5f);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0);
}

// The factor is applied after the offset is clamped to the rim, so a full drag gives 1 * 2 = 2
// horizontally and 1 * 0.5 = 0.5 vertically.
TEST_F(TouchAndMoveJoystickTest, SensitivityScalesTheValueWithoutAClamp) {
    ASSERT_TRUE(LoadJoystick(R"(, "horizontalSensitivity": 2, "verticalSenditivity": 0.5)"));
    Down(kTouch);
    Drag(kTouch + Vector2(300, 0));
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 2);
    // The offset is still taken from the first touch, not from where the previous drag ended.
    Drag(kTouch + Vector2(0, 300));
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0.5f);
}

// Disabling in the middle of a drag removes both axes. Enabling registers new ones, so the old
// value of -0.5 must not come back.
TEST_F(TouchAndMoveJoystickTest, ItsAxesFeedTheInputLayerAndLiveFromEnablingToDisabling) {
    ASSERT_TRUE(LoadJoystick(R"(, "horizontalAxisName": "TurnX", "verticalAxisName": "TurnY")"));
    Down(kTouch);
    Drag(kTouch + Vector2(-50, 0));
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("TurnX"), -0.5f);
    joystick().SetEnabled(false);
    EXPECT_FALSE(engine::VirtualInput::AxisExists("TurnX"));
    EXPECT_FALSE(engine::VirtualInput::AxisExists("TurnY"));
    joystick().SetEnabled(true);
    EXPECT_EQ(Axis("TurnX"), 0) << "a fresh axis";
}

// The second joystick is added with default settings, so its axis name collides with the first
// one's. Disabling it must leave the registered axis alone, which is checked by comparing
// pointers, since a replacement of the same name would also be found by name.
TEST_F(TouchAndMoveJoystickTest, ASecondJoystickOnTheSameNamesIsReportedAndCannotRemoveTheFirstsAxes) {
    ASSERT_TRUE(LoadJoystick());
    const engine::VirtualAxis* first = engine::VirtualInput::FindAxis("Horizontal");
    engine::Object* other = world->CreateObject("Other");
    auto* second = other->AddComponent<TouchAndMoveJoystick>();
    EXPECT_TRUE(Logged("There is already a virtual axis named Horizontal registered."));
    second->SetEnabled(false);
    EXPECT_EQ(engine::VirtualInput::FindAxis("Horizontal"), first);
}

// The visible alpha of 0.5 is the one the scene gives the area's image. With OnTouch it goes from
// 0 to 0.5 and back to 0 on release.
TEST_F(TouchAndMoveJoystickTest, TheTouchAreaIsDrawnAsItsStyleSays) {
    struct Case {
        const char* style;
        float idle, touched;
    } cases[] = {{"Never", 0, 0}, {"Always", 0.5f, 0.5f}, {"OnTouch", 0, 0.5f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadJoystick(std::string(R"(, "touchAreaVisualize": ")") + c.style + "\""));
        EXPECT_FLOAT_EQ(AreaAlpha(), c.idle) << c.style;
        Down(kTouch);
        EXPECT_FLOAT_EQ(AreaAlpha(), c.touched) << c.style;
        Up(kTouch);
        EXPECT_FLOAT_EQ(AreaAlpha(), c.idle) << c.style;
    }
}

TEST_F(TouchAndMoveJoystickTest, TheJoystickCentresWhereverTheFingerLands) {
    ASSERT_TRUE(LoadJoystick());
    // Both points lie in the left half of the screen, inside the touch area. The second press has
    // to replace the centre kept from the first.
    for (Vector2 at : {Vector2(100, 600), Vector2(500, 80)}) {
        Down(at);
        Drag(at + Vector2(0, 100));
        EXPECT_FLOAT_EQ(Axis("Vertical"), 1) << at.x;
        EXPECT_EQ(joystick()._startPos, at);
        Up(at);
    }
}

}  // namespace
}  // namespace quentest
