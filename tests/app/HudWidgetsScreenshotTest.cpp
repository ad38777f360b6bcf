// Screenshots of the upgrade window and of the HUD with the radar and the statistics panel, at 16:9
// and at 4:3: the parts a player must see are where the layout puts them, in their colours.
#include "GameShot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quentest {
namespace {

/// Plays the game scene with a script for a veteran player and returns the last frame.
engine::Image Shoot(const std::string& script, Screen screen) {
    return ShootGame(R"({"tutor": 1})", script, screen, 12);
}

/// The screen pixel of a point of the HUD canvas (1280 x 720 reference, width and height matched half
/// and half), given from the canvas's centre or, with `fromTopLeft`, from its top-left corner.
glm::ivec3 CanvasPixel(const engine::Image& image, float x, float y, bool fromTopLeft = false) {
    const float scale =
        std::sqrt(static_cast<float>(image.width) / 1280.0f * static_cast<float>(image.height) / 720.0f);
    const float px = fromTopLeft ? x * scale : static_cast<float>(image.width) / 2 + x * scale;
    const float py = fromTopLeft ? -y * scale : static_cast<float>(image.height) / 2 - y * scale;
    return glm::ivec3(glm::u8vec3(image.At(static_cast<int>(px), static_cast<int>(py))));
}

std::string Text(glm::ivec3 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(HudWidgetsScreenshotTest, TheUpgradeWindowShowsIconsAndBuyButtonsAffordableOrNot) {
    for (const Screen screen : kScreens) {
        const engine::Image image = Shoot("upgrade_window.script", screen);
        ASSERT_EQ(image.width, screen.width);
        const std::string at = At(screen);
        const glm::ivec3 heart = CanvasPixel(image, -316, 175);
        EXPECT_TRUE(heart.r > 150 && heart.r > 2 * heart.g) << at << "health's heart " << Text(heart);
        const glm::ivec3 buy = CanvasPixel(image, 331, 107);
        EXPECT_TRUE(buy.g > buy.r + 30 && buy.g > buy.b + 30)
            << at << "energy's green buy button " << Text(buy);
        const glm::ivec3 locked = CanvasPixel(image, 331, 31);
        EXPECT_LT(locked.g, buy.g - 40) << at << "food's greyed-out button " << Text(locked);
        const glm::ivec3 panel = CanvasPixel(image, 0, -270);
        EXPECT_LT(panel.r + panel.g + panel.b, 120) << at << "the window's dark panel " << Text(panel);
    }
}

TEST(HudWidgetsScreenshotTest, TheHudShowsTheRadarAndTheStatisticsPanelWithItsFlock) {
    for (const Screen screen : kScreens) {
        const engine::Image image = Shoot("statistics_panel.script", screen);
        ASSERT_EQ(image.width, screen.width);
        const std::string at = At(screen);
        // The radar disc at the left, dark green, below the task and testers' buttons.
        const glm::ivec3 disc = CanvasPixel(image, 95 - 30, -370 - 30, true);
        EXPECT_TRUE(disc.g > disc.r && disc.g > disc.b && disc.g < 120) << at << "radar disc " << Text(disc);
        // The first companion's brown face and the baby's light one in the panel.
        const glm::ivec3 companion = CanvasPixel(image, -210, -40);
        EXPECT_TRUE(companion.r > 100 && companion.r > companion.g && companion.g > companion.b)
            << at << "companion icon " << Text(companion);
        const glm::ivec3 baby = CanvasPixel(image, -210, -146);
        EXPECT_TRUE(baby.r > 150 && baby.r > baby.b + 40) << at << "baby icon " << Text(baby);
        const glm::ivec3 panel = CanvasPixel(image, 200, -150);
        EXPECT_LT(panel.r + panel.g + panel.b, 120) << at << "panel " << Text(panel);
    }
}

}  // namespace
}  // namespace quentest
