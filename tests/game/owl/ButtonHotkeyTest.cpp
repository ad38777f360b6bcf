// ButtonHotkey: a key or pad button clicks an on-screen button only when a finger could.
#include "tests/game/GameFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/owl/ButtonHotkey.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::GamepadButton;
using engine::KeyCode;

class ButtonHotkeyTest : public GameFixture {
protected:
    // Clicking Jump hides Target, which makes a click visible to the tests. Cover comes after Jump
    // among the canvas children and fills the screen, so when active it lies on top and takes the
    // touch meant for Jump.
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
          {"name": "Target", "components": [{"type": "ActiveSwitch"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Jump", "components": [
              {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "UiImage"},
              {"type": "Button", "onClick": [
                {"target": {"ref": "Target"}, "component": "ActiveSwitch", "method": "Hide"}]},
              {"type": "ButtonHotkey", "binding": {"keys": ["Space"], "gamepadButtons": ["A"]}}]},
            {"name": "Cover", "active": false, "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              {"type": "UiImage"}]}]}]})"));
    }
};

TEST_F(ButtonHotkeyTest, TheBindingClicksTheButtonWhenAFingerCouldReachIt) {
    enum class Press { Space, PadA, OtherKey };
    // The first two cases show that key and pad button work alike. The others each change one
    // condition: a key outside the binding, a covered button, and a button that is not
    // interactable.
    struct Case {
        Press press;
        bool covered, interactable;
        bool clicked;
    } cases[] = {
        {Press::Space, false, true, true},     {Press::PadA, false, true, true},
        {Press::OtherKey, false, true, false}, {Press::Space, true, true, false},
        {Press::Space, false, false, false},
    };
    for (const Case& c : cases) {
        // An earlier case may have hidden Target, so it is shown again before each press;
        // otherwise an old click would count as a new one.
        Find("Target")->SetActive(true);
        Find("Canvas/Cover")->SetActive(c.covered);
        Get<engine::Button>("Canvas/Jump")->interactable = c.interactable;
        if (c.press == Press::PadA) {
            engine::Input::InjectGamepadButton(GamepadButton::A, true);
        } else {
            engine::Input::InjectKey(c.press == Press::Space ? KeyCode::Space : KeyCode::X, true);
        }
        Frames(1);
        EXPECT_EQ(!Find("Target")->activeSelf(), c.clicked)
            << static_cast<int>(c.press) << " covered " << c.covered << " interactable " << c.interactable;
        // Everything is released and a frame is run so that the next case starts with a fresh
        // press. Two Space cases in a row would otherwise look like one held key.
        engine::Input::InjectGamepadButton(GamepadButton::A, false);
        engine::Input::InjectKey(KeyCode::Space, false);
        engine::Input::InjectKey(KeyCode::X, false);
        Frames(1);
    }
}

TEST_F(ButtonHotkeyTest, HoldingTheKeyClicksOnce) {
    engine::Input::InjectKey(KeyCode::Space, true);
    Frames(1);
    ASSERT_FALSE(Find("Target")->activeSelf());
    // Showing Target again after the first click makes a second one detectable: if holding the key
    // repeated the click, Target would be hidden within the five frames.
    Find("Target")->SetActive(true);
    Frames(5);
    EXPECT_TRUE(Find("Target")->activeSelf());
}

TEST_F(ButtonHotkeyTest, AnUnknownNameIsReportedOnceAndNeverPressed) {
    // The known name is "Space", so this one matches no key. Three frames with a single log entry
    // show that the report is not repeated every frame.
    Find("Canvas/Jump")->GetComponent<game::ButtonHotkey>()->binding.keys = {"Spacebar"};
    Frames(3);
    EXPECT_EQ(CountLogged("DeviceBinding: unknown key \"Spacebar\""), 1);
    EXPECT_TRUE(Find("Target")->activeSelf());
}

}  // namespace
}  // namespace quentest
