// quenmoor end to end: its screenshots offscreen and in a real X window, and a scripted mouse run that
// the game sees exactly as the headless runner's.
#include "GameProcess.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quentest {
namespace {

// Mesa's on-disk shader cache trips the leak checker of sanitizer builds at exit (see GlTestContext).
const std::vector<std::string> kOffscreen{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                          "MESA_SHADER_CACHE_DISABLE=true"};

/// A data folder in which the tutorial has been seen, so that taps go to the controls.
std::string VeteranDataDir() {
    std::string dir = FreshFolder();
    std::ofstream(dir + "/prefs.json") << "{\"tutor\": 1}\n";
    return dir;
}

struct Shot {
    engine::Image image;
    engine::Json dump;
    std::string output;
};

/// Runs quenmoor for 60 frames and reads back its screenshot and dump. `launcher` goes in front of the
/// game's command (xvfb-run for a real window).
Shot Screenshot(const std::vector<std::string>& options, const std::vector<std::string>& environment,
                const std::vector<std::string>& launcher = {}) {
    const std::string dir = FreshFolder();
    std::vector<std::string> argv = launcher;
    argv.insert(argv.end(), {QUEN_GAME_BINARY, "--data-dir", dir, "--frames", "60", "--screenshot",
                             dir + "/shot.png", "--dump", dir + "/dump.json"});
    argv.insert(argv.end(), options.begin(), options.end());
    const ProcessResult run = RunProgram(argv, environment);
    Shot shot;
    shot.output = run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    auto image = engine::LoadImageFile(dir + "/shot.png");
    EXPECT_TRUE(image) << image.Error() << "\n" << run.output;
    if (image) shot.image = std::move(image).Value();
    shot.dump = ReadJsonFile(dir + "/dump.json");
    return shot;
}

/// The mean colour of a square patch, at fractions of the image's width and height.
glm::ivec3 Patch(const engine::Image& image, float fx, float fy, int radius = 4) {
    const int cx = static_cast<int>(fx * static_cast<float>(image.width));
    const int cy = static_cast<int>(fy * static_cast<float>(image.height));
    glm::ivec3 sum(0);
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            sum += glm::ivec3(glm::u8vec3(image.At(x, y)));
            ++n;
        }
    }
    return sum / n;
}

/// A pixel of the HUD's 1280 x 720 layout in an image of any 16:9 size.
glm::ivec3 HudPixel(const engine::Image& image, float x, float y) {
    return Patch(image, x / 1280.0f, y / 720.0f, 1);
}

std::string Text(glm::ivec3 c) {
    // Appended piece by piece: GCC 12 reports a false -Wrestrict on `"(" + std::to_string(n)`.
    std::string text = "(";
    text.append(std::to_string(c.r)).append(", ").append(std::to_string(c.g)).append(", ");
    return text.append(std::to_string(c.b)).append(")");
}

/// The "game" scene's HUD (assets/templates/HUD.json: four full stat bars from the top left, health first,
/// 34 units apart) in its colours, and sky above ground that is clearly not sky.
void ExpectGameFrame(const engine::Image& image, int width, int height) {
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    const glm::ivec3 health = HudPixel(image, 200, 33), energy = HudPixel(image, 200, 67);
    const glm::ivec3 food = HudPixel(image, 200, 101), water = HudPixel(image, 200, 135);
    EXPECT_TRUE(health.r > 2 * health.g && health.r > 2 * health.b) << "health bar " << Text(health);
    EXPECT_TRUE(energy.r > 2 * energy.b && energy.g > 2 * energy.b) << "energy bar " << Text(energy);
    EXPECT_TRUE(food.g > food.r && food.g > 2 * food.b) << "food bar " << Text(food);
    EXPECT_TRUE(water.b > water.r + 60 && water.b > water.g) << "water bar " << Text(water);
    const glm::ivec3 sky = Patch(image, 0.5f, 0.2f), ground = Patch(image, 0.5f, 0.97f);
    const glm::ivec3 difference = glm::abs(sky - ground);
    EXPECT_GT(difference.r + difference.g + difference.b, 60)
        << "sky " << Text(sky) << ", ground " << Text(ground);
    EXPECT_GT(sky.b, sky.r) << "the sky is bluish " << Text(sky);
    EXPECT_TRUE(ground.g > ground.r && ground.g > ground.b) << "the meadow is green " << Text(ground);
}

TEST(QuenmoorTest, GameSceneScreenshotOffscreenHasItsSizeHudSkyAndGround) {
    const Shot shot = Screenshot({"--scene", "game", "--size", "1024x576"}, kOffscreen);
    ExpectGameFrame(shot.image, 1024, 576);
    EXPECT_EQ(shot.dump.value("scene", ""), "game");
}

TEST(QuenmoorTest, GameSceneInARealWindowUnderXvfbLooksTheSame) {
    ASSERT_TRUE(OnPath("xvfb-run")) << "xvfb-run is not installed: install the xvfb and xauth packages "
                                       "(scripts/packages.txt, scripts/setup)";
    const Shot shot =
        Screenshot({"--scene", "game", "--size", "1280x720"},
                   {"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DISABLE=true"},
                   {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"});
    ExpectGameFrame(shot.image, 1280, 720);
}

// The menu is drawn as soon as assets/scenes/menu.json exists; the process then starts in it.
TEST(QuenmoorTest, StartsInTheMenuWhoseTitleAndButtonsShow) {
    if (!std::filesystem::exists(QUEN_SOURCE_DIR "/assets/scenes/menu.json")) {
        GTEST_SKIP() << "assets/scenes/menu.json does not exist yet";
    }
    const Shot shot = Screenshot({"--size", "1280x720"}, kOffscreen);
    EXPECT_EQ(shot.dump.value("scene", ""), "menu");
    ASSERT_EQ(shot.image.width, 1280);
    ASSERT_EQ(shot.image.height, 720);
    // Gold title letters across the top, light button labels in the middle, a dark veil over the world.
    int title = 0, labels = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 320; x < 960; ++x) {
            const glm::u8vec4 p = shot.image.At(x, y);
            if (y < 144 && p.r > 180 && p.g > 140 && p.b < 150) ++title;
            if (y > 230 && y < 480 && p.r > 200 && p.g > 200 && p.b > 200) ++labels;
        }
    }
    EXPECT_GT(title, 300) << "title pixels";
    EXPECT_GT(labels, 300) << "button label pixels";
    const glm::ivec3 backdrop = Patch(shot.image, 0.5f, 0.75f);
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 200) << Text(backdrop);
}

// What bench_start reads: every moment of the start-up once, in the order they happen, each with the
// main thread's processor time, which can never run ahead of the clock between two moments.
TEST(QuenmoorTest, StartTimesNameEveryMomentInOrderWithTheirProcessorTimes) {
    const std::string dir = FreshFolder();
    const ProcessResult run =
        RunProgram({QUEN_GAME_BINARY, "--data-dir", dir, "--frames", "1", "--start-times"}, kOffscreen);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t at = run.output.find("start-times ");
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("start-times ", at + 1), std::string::npos) << "printed once";
    std::istringstream line(run.output.substr(at, run.output.find('\n', at) - at));
    std::string word;
    line >> word;
    std::vector<std::pair<std::string, double>> values;
    while (line >> word) {
        const std::size_t equals = word.find('=');
        ASSERT_NE(equals, std::string::npos) << word;
        values.emplace_back(word.substr(0, equals), std::stod(word.substr(equals + 1)));
    }
    const std::vector<std::string> moments{"boot", "context", "notice", "scene", "frame"};
    ASSERT_EQ(values.size(), 2 * moments.size()) << run.output;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const auto& [name, seconds] = values[2 * i];
        const auto& [cpuName, cpuSeconds] = values[2 * i + 1];
        EXPECT_EQ(name, moments[i]);
        EXPECT_EQ(cpuName, moments[i] + "_cpu");
        EXPECT_GT(cpuSeconds, 0.0) << name;
        if (i == 0) continue;
        const double wall = seconds - values[2 * i - 2].second;
        const double cpu = cpuSeconds - values[2 * i - 1].second;
        EXPECT_GE(wall, 0.0) << name;
        EXPECT_GE(cpu, 0.0) << name;
        EXPECT_LE(cpu, wall + 0.01) << name;
    }
}

TEST(QuenmoorTest, ScriptedMouseTapsReachTheGameAsInTheHeadlessRunner) {
    const std::string script = QUEN_APP_TEST_FIXTURES "/taps.script";
    const std::string windowed = VeteranDataDir(), headless = VeteranDataDir();
    const std::vector<std::string> common{"--scene", "game", "--frames", "90", "--script", script};
    std::vector<std::string> game{QUEN_GAME_BINARY, "--data-dir",           windowed, "--size", "1280x720",
                                  "--dump",         windowed + "/dump.json"};
    game.insert(game.end(), common.begin(), common.end());
    std::vector<std::string> sim{QUEN_SIM_BINARY, "--data-dir", headless, "--dump", headless + "/dump.json"};
    sim.insert(sim.end(), common.begin(), common.end());
    const ProcessResult gameRun = RunProgram(game, kOffscreen);
    const ProcessResult simRun = RunProgram(sim, kOffscreen);
    ASSERT_EQ(gameRun.status, 0) << gameRun.output;
    ASSERT_EQ(simRun.status, 0) << simRun.output;
    const engine::Json fromWindow = ReadJsonFile(windowed + "/dump.json");
    const engine::Json fromRunner = ReadJsonFile(headless + "/dump.json");
    ASSERT_TRUE(fromWindow.is_object() && fromRunner.is_object());
    EXPECT_EQ(fromWindow["fields"], fromRunner["fields"]);
    EXPECT_EQ(fromWindow["prefs"], fromRunner["prefs"]);
    // The drag deflected the joystick and the tap bit.
    const engine::Json& joystick = fromWindow["fields"]["GameManager/GameManager.JoyPos@0.6"];
    ASSERT_TRUE(joystick.is_array()) << fromWindow["fields"].dump();
    EXPECT_GT(joystick[0].get<float>(), 0.1f) << joystick.dump();
    EXPECT_GT(joystick[1].get<float>(), 0.1f) << joystick.dump();
    EXPECT_GT(fromWindow["fields"]["GameManager/PlayerController.attackf@1.2"].get<float>(), 0.0f);
}

}  // namespace
}  // namespace quentest
