// The runner's bridge to input, UI and platform: script commands that act like a player.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Script.h"
#include "engine/core/Reflect.h"

namespace engine {

class World;

namespace RunnerInput {

/// Sets the screen size and makes platform services headless (links recorded, ads close themselves).
void Prepare(World& world, int screenWidth, int screenHeight);
/// Runs axis, button, key, touch and click commands; false with `error` for anything else.
bool Execute(World& world, const ScriptCommand& cmd, std::vector<std::string>& releaseNextFrame, std::string& error);
/// Releases keys pressed with "key press" in the previous frame.
void ReleaseKeys(const std::vector<std::string>& keys);

}  // namespace RunnerInput
}  // namespace engine
