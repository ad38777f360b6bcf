// The runner's bridge to input, UI and platform: script commands that act like a player.
#pragma once

#include "engine/app/Script.h"
#include "engine/core/Reflect.h"
#include "engine/input/Pointer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

namespace RunnerInput {

/// Sets the screen size and makes platform services headless (links recorded, ads close themselves).
void Prepare(World& world, int screenWidth, int screenHeight);
/// Runs axis, button, key, touch and click commands; false with `error` for anything else.
bool Execute(World& world, const ScriptCommand& cmd, std::vector<std::string>& releaseNextFrame,
             std::string& error);
/// Releases keys pressed with "key press" in the previous frame.
void ReleaseKeys(const std::vector<std::string>& keys);

/// Where "touch" commands send their pointer changes (screen pixels, origin bottom-left).
using PointerRoute = std::function<void(PointerPhase phase, int pointerId, float x, float y)>;
/// By default touches go straight into Input; the windowed app routes them through its window's event
/// queue instead, so that scripted taps take the same path as the mouse and real fingers. An empty
/// route restores the default.
void SetPointerRoute(PointerRoute route);

}  // namespace RunnerInput
}  // namespace engine
