// quenmoor's main loop: window, real clock, input, the world's frames, drawing, sound and settings.
#pragma once

#include "engine/app/WindowedOptions.h"

namespace engine {

/// Runs the game until the window is closed, SIGINT or SIGTERM arrives, or the requested frames are
/// done. Each frame, in the headless runner's order: the script's due commands, the window's events
/// into the input layer, World::Step (real time clamped to 0.1 s, or exactly 1/60 s with --frames),
/// then the scene renderer, the screenshot if this is the last frame, and the swap. The preference
/// store and the settings are saved on the way out. Returns the process's exit code: 0, 1 when
/// something failed (window, scene, script, screenshot), 2 never (options are parsed before).
int RunWindowedGame(const WindowedOptions& options);

}  // namespace engine
