// One screenshot of the game scene from the windowed game offscreen, for the tests that look at pictures.
#pragma once

#include "engine/render/Image.h"

#include <string>

namespace quentest {

/// A window size in pixels.
struct Screen {
    int width, height;
};
/// The two aspects the screenshot tests look at: 16:9 and 4:3.
inline constexpr Screen kScreens[] = {{1280, 720}, {960, 720}};

/// Plays the game scene offscreen with `prefs` (the text of prefs.json) and the script `script` of
/// tests/app/fixtures for `frames` frames and returns the last frame (empty, with a failure, if the run
/// fails).
engine::Image ShootGame(const std::string& prefs, const std::string& script, Screen screen, int frames);

/// "WxH: ", to say in a failure at which size it happened.
std::string At(Screen screen);

}  // namespace quentest
