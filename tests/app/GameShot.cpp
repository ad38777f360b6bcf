// Running the windowed game offscreen for one screenshot and reading it back.
#include "GameShot.h"

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace quentest {

engine::Image ShootGame(const std::string& prefs, const std::string& script, Screen screen, int frames) {
    const std::string dir = FreshFolder();
    // The preferences must be in the data folder before the game starts with it.
    std::ofstream(dir + "/prefs.json") << prefs << "\n";
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const ProcessResult run =
        RunProgram({QUEN_GAME_BINARY, "--scene", "game", "--data-dir", dir, "--size", size, "--script",
                    QUEN_APP_TEST_FIXTURES "/" + script, "--frames", std::to_string(frames), "--screenshot",
                    dir + "/shot.png"},
                   {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DISABLE=true"});
    // These checks record a failure and carry on, because GoogleTest's ASSERT macros cannot be
    // used in a function that returns a value. A failed run therefore still reaches the loading
    // step.
    EXPECT_EQ(run.status, 0) << run.output;
    auto image = engine::LoadImageFile(dir + "/shot.png");
    EXPECT_TRUE(image) << run.output;
    // On failure the image has no pixels, so callers check its width before they sample it.
    return image ? std::move(image).Value() : engine::Image{};
}

std::string At(Screen screen) {
    // For 960 by 720 this gives "960x720: ", ready to stand before the message.
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": ";
}

}  // namespace quentest
