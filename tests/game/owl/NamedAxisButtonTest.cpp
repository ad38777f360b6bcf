// NamedAxisButton and its ButtonHandler: a finger on the button holds the named virtual button.
#include "tests/game/GameFixture.h"

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "game/owl/NamedAxisButton.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Input;

// Drives an on-screen button named Fire by touch and by direct calls, and reads the result through
// the input system's named buttons. The component registers the name while it is enabled, and its
// pressed state is what Input reports. The last test adds a second handler with the same name to
// check who owns the registration.
class NamedAxisButtonTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Fire", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
               "sizeDelta": [100, 100]},
              {"type": "UiImage"}, {"type": "NamedAxisButton", "Name": "Fire"}]}]}]})"));
    }
    game::MobileInput::NamedAxisButton& button() {
        return *Get<game::MobileInput::NamedAxisButton>("Canvas/Fire");
    }
};

TEST_F(NamedAxisButtonTest, TheVirtualButtonIsHeldFromTouchDownToTouchUp) {
    EXPECT_FALSE(Input::GetButton("Fire"));
    // The button covers the 100 by 100 square at the lower left corner, so this touch lands in its
    // middle.
    Input::InjectPointerDown(1, 50, 50);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Fire"));
    // The down edge lasts for a single frame, while the held state goes on; the next frame tells
    // them apart.
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    Input::InjectPointerUp(1, 400, 400);
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Fire")) << "released wherever the finger is lifted";
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
}

TEST_F(NamedAxisButtonTest, TheButtonIsRegisteredWhileEnabledAndLetGoWhenDisabled) {
    EXPECT_TRUE(engine::VirtualInput::ButtonExists("Fire"));
    // The button is pressed first, so that disabling it has a hold to let go of. Enabling it again
    // must register the name without bringing the old hold back.
    button().SetDownState();
    button().SetEnabled(false);
    EXPECT_FALSE(engine::VirtualInput::ButtonExists("Fire"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    button().SetEnabled(true);
    EXPECT_TRUE(engine::VirtualInput::ButtonExists("Fire"));
    EXPECT_FALSE(Input::GetButton("Fire"));
}

TEST_F(NamedAxisButtonTest, ASecondHandlerOnTheSameNameIsReportedAndLeavesTheFirstRegistered) {
    engine::Object* other = world->CreateObject("Other");
    // The object is inactive while the handler is added, so the handler is not enabled until its
    // name has been set. Registration happens on enabling and needs the final name.
    other->SetActive(false);
    auto* second = other->AddComponent<game::MobileInput::ButtonHandler>();
    second->Name = "Fire";
    other->SetActive(true);
    EXPECT_TRUE(Logged("There is already a virtual button named Fire registered."));
    second->SetDownState();
    EXPECT_FALSE(Input::GetButton("Fire")) << "the second handler holds no registered button";
    // Switching off the handler that failed to register must not remove the first one's button.
    other->SetActive(false);
    EXPECT_TRUE(engine::VirtualInput::ButtonExists("Fire"));
}

}  // namespace
}  // namespace quentest
