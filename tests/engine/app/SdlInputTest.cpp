// SDL's events as the engine's input: mouse as pointer 0, fingers as pointers from 1, keys by position.
#include "tests/common/SceneFixture.h"

#include "engine/app/SdlInput.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

// A HiDPI window: 640 x 360 points drawn at 1280 x 720 pixels.
const WindowGeometry kHiDpi{{640, 360}, {1280, 720}};

// Builds SDL events by hand, passes them to SdlInput::Handle with a window geometry, runs a frame
// and reads the result through Input. The frame in between is needed, because queries such as
// GetMouseButtonDown answer for the current frame. SDL measures from the top left and the engine
// from the bottom left in pixels, so the expected positions are flipped and scaled. The last test
// goes the other way first, turning scripted pointers into SDL events.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points like the mouse,
// so the geometry enters the result through its pixel size.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The key is given by scancode alone; the keycode, which depends on the keyboard layout, stays
// zero.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    return e;
}

class SdlInputTest : public SceneFixture {
protected:
    // GoogleTest builds a new fixture for each test, so no finger ids are carried over from an
    // earlier one.
    SdlInput input;
};

TEST(KeyCodeFromScancodeTest, MapsKeysByTheirPlaceOnTheKeyboard) {
    // SDL numbers the digit scancodes from 1 to 9 and then 0, so 0 is checked as well as both ends
    // of the run.
    const struct {
        SDL_Scancode scancode;
        KeyCode key;
    } cases[] = {{SDL_SCANCODE_A, KeyCode::A},           {SDL_SCANCODE_W, KeyCode::W},
                 {SDL_SCANCODE_Z, KeyCode::Z},           {SDL_SCANCODE_1, KeyCode::Alpha1},
                 {SDL_SCANCODE_9, KeyCode::Alpha9},      {SDL_SCANCODE_0, KeyCode::Alpha0},
                 {SDL_SCANCODE_F1, KeyCode::F1},         {SDL_SCANCODE_F11, KeyCode::F11},
                 {SDL_SCANCODE_UP, KeyCode::UpArrow},    {SDL_SCANCODE_SPACE, KeyCode::Space},
                 {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
                 {SDL_SCANCODE_KP_ENTER, KeyCode::Enter}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    }
    // A key with no counterpart gives an empty optional, not some default key.
    EXPECT_FALSE(KeyCodeFromScancode(SDL_SCANCODE_PRINTSCREEN).has_value());
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsPointerZeroInScreenPixelsFromTheBottom) {
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), kHiDpi);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The window has two pixels to a point: x is 100 * 2 = 200, and y is 720 - 50 * 2 = 620.
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 620));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 50), kHiDpi);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
    // SDL marks the mouse events it makes from touches with this id. If they were let through, one
    // touch would count twice, as a finger and as the mouse.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID), kHiDpi);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreePointerIdFromOne) {
    input.Handle(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f), kHiDpi);
    input.Handle(Finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f), kHiDpi);
    Frames(1);
    std::vector<Touch> touches = Input::touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 1);
    // x is 0.25 * 1280 = 320, and y is 720 - 0.5 * 720 = 360.
    EXPECT_EQ(touches[0].position, Vector2(320, 360));
    EXPECT_EQ(touches[1].fingerId, 2);
    input.Handle(Finger(SDL_FINGERUP, 501, 0.25f, 0.5f), kHiDpi);
    Frames(1);
    // Finger 502 is still down and keeps id 2, so the lowest free id is 1 again. The new touch
    // comes second in the list although its id is lower, so the list is not sorted by id.
    input.Handle(Finger(SDL_FINGERDOWN, 503, 0.5f, 0.0f), kHiDpi);
    Frames(1);
    touches = Input::touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].fingerId, 1) << "the freed id is taken again";
    EXPECT_EQ(touches[1].position, Vector2(640, 720));
}

TEST_F(SdlInputTest, KeyRepeatsAreIgnoredAndLosingFocusLetsGoOfHeldKeys) {
    input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W), kHiDpi);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W, true), kHiDpi);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "a repeat is not a new press";
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // A window without focus gets no key-up event, so without this handling W would stay held
    // after the player switched away.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus, kHiDpi);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(SdlInputTest, ScriptedPointersComeBackThroughTheEventQueueWhereTheyWereSent) {
    // The event queue belongs to this subsystem, so it has to be running before anything is
    // pushed. The quit at the end balances this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The arguments are engine pixels from the bottom. For the mouse, (640, 100) is the window
    // point (320, 310), as 720 - 100 = 620 and half of that is 310; Handle has to turn it back
    // into (640, 100).
    SdlInput::PushPointer(PointerPhase::Down, 0, 640, 100, kHiDpi);
    SdlInput::PushPointer(PointerPhase::Down, 7, 320, 180, kHiDpi);
    SDL_Event event;
    while (SDL_PollEvent(&event)) input.Handle(event, kHiDpi);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(640, 100));
    const std::vector<Touch> touches = Input::touches();
    // Pointer 0 travels as the mouse and does not appear here; the touch list holds just pointer
    // 7.
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 7) << "a script's touch keeps its id";
    // A finger's place passes through float fractions of the window, here 0.25 and 0.75, so a
    // small rounding error is allowed.
    EXPECT_NEAR(touches[0].position.x, 320, 1e-3);
    EXPECT_NEAR(touches[0].position.y, 180, 1e-3);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace quentest
