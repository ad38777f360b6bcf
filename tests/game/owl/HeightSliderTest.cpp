// HeightSlider and its desktop keys: the value's mapping, the spring back, and keys, buttons and stick.
#include "tests/game/GameFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/owl/HeightSlider.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using game::HeightSlider;

// The slider stands at the right edge, from y 200 to 500 of a 1280 x 720 screen.
constexpr float kX = 1220;

// Puts the slider, its height mapping and the key bindings on one object, under a canvas with an
// event system. Touches therefore travel through the real pointer path, while keys and pads reach
// the same slider through the bindings.
class HeightSliderTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Height", "components": [
              {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
               "anchoredPosition": [-20, 200], "sizeDelta": [80, 300]},
              {"type": "UiImage"},
              {"type": "Slider", "direction": "BottomToTop", "value": 0.5},
              {"type": "HeightSlider", "slider": {"ref": "Canvas/Height"}},
              {"type": "HeightSliderKeys", "climb": {"keys": ["Q", "R"], "gamepadButtons": ["RightShoulder"]},
               "descend": {"keys": ["E", "F"], "gamepadButtons": ["LeftShoulder"]}}]}]}]})"));
        // One frame runs before the tests begin, so that they act on a scene that has already been
        // updated once.
        Frames(1);
    }
    HeightSlider& height() { return *Get<HeightSlider>("Canvas/Height"); }
    engine::Slider& slider() { return *Get<engine::Slider>("Canvas/Height"); }
    // The frame after the injection lets the bindings act, so a caller can read the new value
    // straight away.
    void Key(KeyCode key, bool down) {
        engine::Input::InjectKey(key, down);
        Frames(1);
    }
};

TEST_F(HeightSliderTest, TheValueMapsTheSliderOntoMinusOneToOne) {
    struct Case {
        // The value is twice the slider position minus one: 0.25 becomes -0.5 and the middle, 0.5,
        // becomes 0.
        float slider, value;
    } cases[] = {{0, -1}, {0.25f, -0.5f}, {0.5f, 0}, {0.75f, 0.5f}, {1, 1}};
    for (const Case& c : cases) {
        slider().SetValue(c.slider);
        EXPECT_FLOAT_EQ(height().Value(), c.value) << c.slider;
    }
}

TEST_F(HeightSliderTest, WritingTheValueClampsTheSlider) {
    struct Case {
        // Writing goes the other way, (value + 1) / 2, so 0.5 puts the slider at 0.75. A written 3
        // would give 2, is held at 1 and reads back as 1.
        float written, slider, readBack;
    } cases[] = {{3, 1, 1}, {-3, 0, -1}, {0.5f, 0.75f, 0.5f}, {0, 0.5f, 0}};
    for (const Case& c : cases) {
        height().SetValue(c.written);
        EXPECT_FLOAT_EQ(slider().value(), c.slider) << c.written;
        EXPECT_FLOAT_EQ(height().Value(), c.readBack) << c.written;
    }
}

TEST_F(HeightSliderTest, ReleasingTheSliderAnywhereSpringsItBackToExactlyZero) {
    // The slider spans y 200 to 500, so by proportion 460 lies at about 0.87, which maps to a
    // height of about 0.73.
    engine::Input::InjectPointerDown(1, kX, 460);
    Frames(1);
    EXPECT_TRUE(height().Interracting());
    EXPECT_GT(height().Value(), 0.5f) << "the touch near the top climbs";
    // The finger leaves the slider while still down and is lifted far away from it. The release
    // must reach the slider all the same.
    engine::Input::InjectPointerMove(1, 300, 100);
    Frames(1);
    engine::Input::InjectPointerUp(1, 300, 100);
    Frames(1);
    EXPECT_FALSE(height().interracting);
    // These comparisons are exact on purpose: a small leftover after the spring back would count
    // as a height command.
    EXPECT_EQ(height().Value(), 0);
    EXPECT_EQ(slider().value(), 0.5f);
}

TEST_F(HeightSliderTest, ClimbAndDescendKeysHoldTheSliderAndLetItSpringBack) {
    struct Case {
        KeyCode key;
        float held;
    } cases[] = {{KeyCode::Q, 1}, {KeyCode::R, 1}, {KeyCode::E, -1}, {KeyCode::F, -1}};
    for (const Case& c : cases) {
        Key(c.key, true);
        EXPECT_EQ(height().Value(), c.held) << engine::KeyCodeName(c.key);
        // Three more frames show that the spring back does not pull against a key that is still
        // down.
        Frames(3);
        EXPECT_EQ(height().Value(), c.held) << "while held";
        Key(c.key, false);
        EXPECT_EQ(height().Value(), 0) << engine::KeyCodeName(c.key);
    }
    // Climb gives 1 and descend gives -1, so holding both adds up to 0.
    Key(KeyCode::Q, true);
    Key(KeyCode::E, true);
    EXPECT_EQ(height().Value(), 0) << "both at once cancel out";
}

TEST_F(HeightSliderTest, TheGamepadClimbsWithTheShouldersAndTheRightStick) {
    engine::Input::InjectGamepadButton(GamepadButton::RightShoulder, true);
    Frames(1);
    EXPECT_EQ(height().Value(), 1);
    // The release and the opposite press arrive in the same frame, so the value must swing from 1
    // to -1 without a frame at rest.
    engine::Input::InjectGamepadButton(GamepadButton::RightShoulder, false);
    engine::Input::InjectGamepadButton(GamepadButton::LeftShoulder, true);
    Frames(1);
    EXPECT_EQ(height().Value(), -1);
    engine::Input::InjectGamepadButton(GamepadButton::LeftShoulder, false);
    engine::Input::InjectGamepadAxis(GamepadAxis::RightY, 0.6f);
    Frames(1);
    // Outside the dead zone the stick's value is passed on as it is, without being rescaled.
    EXPECT_FLOAT_EQ(height().Value(), 0.6f);
    engine::Input::InjectGamepadAxis(GamepadAxis::RightY, 0.1f);
    Frames(1);
    EXPECT_EQ(height().Value(), 0) << "inside the dead zone the stick is at rest";
}

TEST_F(HeightSliderTest, TheKeysLeaveASliderAloneThatTheyDidNotMove) {
    // The bindings may return the slider to the middle only after they have moved it themselves.
    // Recentring it in every idle frame would wipe out this 0.8.
    slider().SetValue(0.8f);
    Frames(3);
    EXPECT_FLOAT_EQ(slider().value(), 0.8f);
}

TEST_F(HeightSliderTest, AFingerOnTheSliderWinsOverTheKeys) {
    // A touch at y 260 is a fifth of the way up, which maps to about -0.6. That is far from the 1
    // that the climb key would give, so a key taking over would show.
    engine::Input::InjectPointerDown(1, kX, 260);
    Frames(1);
    const float touched = height().Value();
    ASSERT_LT(touched, -0.5f);
    Key(KeyCode::Q, true);
    EXPECT_EQ(height().Value(), touched);
}

}  // namespace
}  // namespace quentest
