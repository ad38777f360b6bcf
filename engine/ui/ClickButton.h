// Clicking a UI button the way a finger would, for the headless runner and tests.
#pragma once

namespace engine {

class Object;

/// The pointer id that ClickButton presses with, apart from the mouse and real touches.
inline constexpr int kClickButtonPointerId = 100;

/// Queues a pointer down and up at the centre of the object's rectangle; the event system delivers
/// them in the next frame's input step, so whatever lies on top there at that time gets them, as with
/// a real tap. Returns false, with a warning that names the object and the reason, if as things stand
/// now the click would not reach a Button on this object (no event system, inactive, no Button, not
/// interactable, or covered by something else).
bool ClickButton(Object& button);
/// Whether a click queued now would reach a Button on this object; silent (for a player's eye).
bool CanClickButton(Object& button);

}  // namespace engine
