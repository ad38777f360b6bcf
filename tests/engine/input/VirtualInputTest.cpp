// Virtual axes and buttons: registration rules, frame edges and the keyboard and gamepad fallback.
#include "tests/common/SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace quentest {
namespace {

using namespace engine;

// Follows a value from a named virtual control to the Input calls that game code reads. The tests
// register shared axes and buttons by name, set them directly or through VirtualInput, then read
// them back through Input. Axis reads also mix in injected keys and stick values, so each table
// case starts from a new world. Button edges depend on when the press comes relative to the frames
// that Frames runs, so the order of those calls is part of what is tested.
class VirtualInputTest : public SceneFixture {};

TEST_F(VirtualInputTest, SecondRegistrationOfANameIsAnErrorAndTheFirstStays) {
    auto first = std::make_shared<VirtualAxis>("Horizontal");
    auto second = std::make_shared<VirtualAxis>("Horizontal");
    // The two values differ so that the read of 0.25 below shows which axis is in use; the refused
    // one would give -1.
    first->SetValue(0.25f);
    second->SetValue(-1);
    EXPECT_TRUE(VirtualInput::RegisterAxis(first));
    EXPECT_FALSE(VirtualInput::RegisterAxis(second));
    EXPECT_EQ(CountLogged("There is already a virtual axis named Horizontal registered."), 1);
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
    EXPECT_EQ(VirtualInput::FindAxis("Horizontal"), first.get());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);

    VirtualInput::UnregisterAxis("Horizontal");
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    // Setting an axis by a name that is not registered reports false and does not create one.
    EXPECT_FALSE(VirtualInput::SetAxis("Horizontal", 1));
    EXPECT_TRUE(VirtualInput::RegisterAxis(second)) << "the name is free again";

    EXPECT_TRUE(VirtualInput::RegisterButton(std::make_shared<VirtualButton>("Jump")));
    EXPECT_FALSE(VirtualInput::RegisterButton(std::make_shared<VirtualButton>("Jump")));
    EXPECT_TRUE(Logged("There is already a virtual button named Jump registered."));
}

TEST_F(VirtualInputTest, AStandInAxisGivesWayToTheControlThatOwnsTheName) {
    auto standIn = std::make_shared<VirtualAxis>("Horizontal", /*standIn=*/true);
    standIn->SetValue(1);
    EXPECT_TRUE(VirtualInput::RegisterAxis(standIn));
    auto control = std::make_shared<VirtualAxis>("Horizontal");
    EXPECT_TRUE(VirtualInput::RegisterAxis(control));
    EXPECT_EQ(CountLogged("There is already a virtual axis named Horizontal registered."), 0);
    EXPECT_EQ(VirtualInput::FindAxis("Horizontal"), control.get());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "the control's own value";
    EXPECT_FALSE(VirtualInput::RegisterAxis(std::make_shared<VirtualAxis>("Horizontal", true)))
        << "a stand-in never pushes a control aside";
}

TEST_F(VirtualInputTest, AxisReadsFallBackToTheKeyboardThenTheLeftStick) {
    const struct {
        const char* what;
        const char* axis;
        bool registered;
        float virtualValue;
        std::vector<KeyCode> keys;
        float stick;
        float expected;
    } cases[] = {
        {"deflected control wins", "Horizontal", true, 0.5f, {KeyCode::D}, 0.9f, 0.5f},
        {"idle control lets keys through", "Horizontal", true, 0, {KeyCode::D}, 0.9f, 1},
        {"no control, arrow and letter", "Horizontal", false, 0, {KeyCode::A, KeyCode::LeftArrow}, 0, -1},
        {"opposite keys cancel, stick used",
         "Horizontal",
         false,
         0,
         {KeyCode::A, KeyCode::RightArrow},
         0.3f,
         0.3f},
        {"stick alone", "Horizontal", true, 0, {}, -0.7f, -0.7f},
        {"vertical arrows", "Vertical", false, 0, {KeyCode::UpArrow}, 0, 1},
        {"vertical letters over stick", "Vertical", false, 0, {KeyCode::S}, 0.4f, -1},
        {"vertical stick", "Vertical", false, 0, {}, 0.4f, 0.4f},
        {"other names have no fallback", "Height", false, 0, {KeyCode::W}, 1, 0},
        {"other names read the control", "Height", true, -0.2f, {}, 0, -0.2f},
    };
    for (const auto& c : cases) {
        // The old world must be gone before the next one is built, and registrations and injected
        // input must not outlive it. The first two cases both register "Horizontal": if the axis
        // from the first stayed, the second would be refused and read 0.5 instead of 1.
        world.reset();
        world = std::make_unique<World>();
        if (c.registered) {
            auto axis = std::make_shared<VirtualAxis>(c.axis);
            axis->SetValue(c.virtualValue);
            VirtualInput::RegisterAxis(axis);
        }
        for (KeyCode key : c.keys) Input::InjectKey(key, true);
        const bool vertical = std::string(c.axis) == "Vertical";
        // The stick direction under test gets the case's value and the other gets 0.8, so reading
        // the wrong one shows up as a wrong result. "Height" takes the horizontal branch and must
        // ignore both.
        Input::InjectGamepadAxis(vertical ? GamepadAxis::LeftY : GamepadAxis::LeftX, c.stick);
        Input::InjectGamepadAxis(vertical ? GamepadAxis::LeftX : GamepadAxis::LeftY, 0.8f);
        Frames(1);
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.expected) << c.what;
    }
}

/// Presses the "Fire" button in its Update of the chosen frame, and records what Update sees.
class FirePresser : public Behaviour {
public:
    // The press comes before the read in the same Update, so the recorded value tells whether a
    // press made during a frame is visible in that frame.
    void Update() override {
        if (Time::frameCount() == pressInFrame) VirtualInput::SetButton("Fire", true);
        seenDown.push_back(Input::GetButtonDown("Fire"));
    }
    // No frame has the number -1, so by default the presser only records.
    int64_t pressInFrame = -1;
    std::vector<bool> seenDown;
};

TEST_F(VirtualInputTest, ButtonWentDownInTheFrameThatFirstSeesThePress) {
    ASSERT_TRUE(VirtualInput::RegisterButton(std::make_shared<VirtualButton>("Fire")));
    auto* presser = world->CreateObject("Presser")->AddComponent<FirePresser>();
    Frames(1);
    // Between frames, as the runner does: the next frame sees it go down.
    VirtualInput::SetButton("Fire", true);
    // The frame already run does not gain a press after the fact; the down edge belongs to the
    // next one.
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    // With the frame run earlier this makes three records: before the press, the frame that sees
    // it, and one where the button is held but no longer newly down.
    Frames(2);
    EXPECT_EQ(presser->seenDown, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Input::GetButton("Fire"));

    VirtualInput::SetButton("Fire", false);
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    // During a frame, as a UI handler does: that same frame sees it.
    presser->seenDown.clear();
    // Frames(3) runs the frames numbered one, two and three after the current count, so adding 2
    // puts the press in the middle one and leaves a frame without an edge on each side.
    presser->pressInFrame = Time::frameCount() + 2;
    Frames(3);
    EXPECT_EQ(presser->seenDown, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(VirtualInput::SetButton("Nope", true));
    EXPECT_FALSE(Input::GetButton("Nope"));
}

}  // namespace
}  // namespace quentest
