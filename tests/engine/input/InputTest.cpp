// Keys, pointers, touches and the gamepad as game code reads them, frame by frame.
#include "tests/common/SceneFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

/// Records, in its Update, whether Space went down in that frame.
class SpaceWatcher : public Behaviour {
public:
    // One entry is added per frame, pressed or not, so the index in the list is the frame number.
    void Update() override { seen.push_back(Input::GetKeyDown(KeyCode::Space)); }
    std::vector<bool> seen;
};

class InputTest : public SceneFixture {};

TEST_F(InputTest, KeyDownIsSeenInTheUpdateOfTheNextFrameOnly) {
    auto* watcher = world->CreateObject("Watcher")->AddComponent<SpaceWatcher>();
    Frames(1);
    // Injected input waits in a queue until the next frame begins, so the read straight after it
    // still sees the old state.
    Input::InjectKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "applied before the frame";
    Frames(2);
    // Frame 1 ran before the press, frame 2 sees the key go down, and in frame 3 it is held but no
    // longer new.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// Both changes are applied at the start of the same frame. The edges are kept apart from the held
// state, so a quick tap is not lost even though the key ends up released.
TEST_F(InputTest, PressAndReleaseBeforeOneFrameShowsBothEdgesButNotHeld) {
    Input::InjectKey(KeyCode::F11, true);
    Input::InjectKey(KeyCode::F11, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F11));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F11));
    EXPECT_FALSE(Input::GetKey(KeyCode::F11));
}

// Pointer id 0 is the mouse, and other ids are touches. With several touches, the one pressed
// first counts and not the lowest id: after 4 and then 2 go down, lifting 2 gives no release,
// while lifting 4 does.
TEST_F(InputTest, PrimaryPointerUpIsTheMouseOrTheFirstTouch) {
    const struct {
        const char* what;
        std::vector<std::pair<int, bool>> beforeFrame1;  // pointer id, down
        std::vector<std::pair<int, bool>> beforeFrame2;
        bool releasedInFrame2;
    } cases[] = {
        {"mouse lifted", {{0, true}}, {{0, false}}, true},
        {"mouse pressed", {}, {{0, true}}, false},
        {"only touch lifted", {{4, true}}, {{4, false}}, true},
        {"second touch lifted", {{4, true}, {2, true}}, {{2, false}}, false},
        {"first of two touches lifted", {{4, true}, {2, true}}, {{4, false}}, true},
        {"tap within one frame", {}, {{7, true}, {7, false}}, true},
    };
    for (const auto& c : cases) {
        // The old world is destroyed before the new one is built. A plain assignment would build
        // the new one first and let both exist for a moment, and pointers held in one case must
        // not reach the next.
        world.reset();
        world = std::make_unique<World>();
        const auto inject = [](const std::vector<std::pair<int, bool>>& events) {
            for (const auto& [id, down] : events) {
                down ? Input::InjectPointerDown(id, 10, 10) : Input::InjectPointerUp(id, 10, 10);
            }
        };
        inject(c.beforeFrame1);
        Frames(1);
        // The first frame holds presses at most, so a release must not show yet.
        EXPECT_FALSE(Input::GetPrimaryPointerUp()) << c.what;
        inject(c.beforeFrame2);
        Frames(1);
        EXPECT_EQ(Input::GetPrimaryPointerUp(), c.releasedInFrame2) << c.what;
    }
}

// Touch 9 was pressed before touch 3 and stays first in the list, whatever the ids.
TEST_F(InputTest, TouchesKeepPressOrderWithPhasesAndDeltas) {
    Input::InjectPointerDown(9, 100, 100);
    Frames(1);
    Input::InjectPointerDown(3, 500, 200);
    Input::InjectPointerMove(9, 130, 90);
    Frames(1);
    std::vector<Touch> touches = Input::touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 9);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    // The delta is measured from the last frame: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(touches[0].deltaPosition, Vector2(30, -10));
    EXPECT_EQ(touches[1].fingerId, 3);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    EXPECT_EQ(touches[1].deltaPosition, Vector2(0));

    Input::InjectPointerUp(9, 130, 90);
    Frames(1);
    touches = Input::touches();
    // A lifted touch stays in the list for one more frame as Ended, so game code can see it go. In
    // the frame after that only touch 3 is left.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 3);
}

// Six injections give four events. Three moves are dropped, as their notes say, and the lift of
// touch 6 at (30, 20), away from its last place at (10, 20), becomes a Move followed by an Up.
TEST_F(InputTest, FramePointerEventsKeepOrderAndMoveBeforeALiftElsewhere) {
    Input::InjectPointerMove(0, 40, 40);  // hovering: a position, no event
    Input::InjectPointerMove(6, 1, 1);    // a touch that never went down
    Input::InjectPointerDown(6, 10, 20);
    Input::InjectPointerDown(0, 50, 50);
    Input::InjectPointerMove(6, 10, 20);  // no movement: no event
    Input::InjectPointerUp(6, 30, 20);
    Frames(1);
    const std::vector<PointerInput>& events = InputSystem::Get().pointerEvents();
    ASSERT_EQ(events.size(), 4u);
    const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Down, PointerPhase::Move,
                                   PointerPhase::Up};
    // The events stay in the order of injection across pointers and are not grouped by id.
    const int ids[] = {6, 0, 6, 6};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].phase, phases[i]) << i;
        EXPECT_EQ(events[i].pointerId, ids[i]) << i;
    }
    EXPECT_EQ(events[3].position, Vector2(30, 20));
    // Pointer 0 also acts as the left mouse button, and the mouse position follows it alone, so
    // the later lift of touch 6 does not change it.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(50, 50));
    Frames(1);
    // The list covers one frame only.
    EXPECT_TRUE(InputSystem::Get().pointerEvents().empty());
}

TEST_F(InputTest, GamepadStateIsInjectedLikeKeys) {
    Input::InjectGamepadAxis(GamepadAxis::RightY, -0.25f);
    Input::InjectGamepadButton(GamepadButton::Start, true);
    // Like a key, the axis keeps its old value until a frame has passed.
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightY), 0.0f);
    Frames(1);
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightY), -0.25f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::Start));
    Frames(1);
    // The down edge lasts one frame, while the button itself stays held without further input.
    EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::Start));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::Start));
}

TEST_F(InputTest, ReadsWithoutAnInputSystemAreZero) {
    // Nothing was injected in this test, so no input system exists yet. The check makes sure the
    // reads below really go without one.
    ASSERT_EQ(InputSystem::Find(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetPrimaryPointerUp());
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace quentest
