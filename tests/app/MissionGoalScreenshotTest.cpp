// Screenshots of level 1 at 16:9 and 4:3: the mission arrow reads as a gold chevron above the owl, the
// zone lies on the ground as a gold ring, and the distant mice are marked.
#include "GameShot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quentest {
namespace {

/// Plays level 1 for a veteran player with a script of tests/app/fixtures and returns the last frame.
engine::Image Shoot(const std::string& script, Screen screen) {
    return ShootGame(R"({"tutor": 1, "LevelCurrent": 1, "LevelDone": 1})", script, screen, 60);
}

/// Pixels that pass `test` in the box given by fractions of the image's width and height (from the top).
int Count(const engine::Image& image, float left, float top, float right, float bottom,
          const std::function<bool(glm::ivec3)>& test) {
    int count = 0;
    for (int y = static_cast<int>(top * static_cast<float>(image.height));
         y < static_cast<int>(bottom * static_cast<float>(image.height)); ++y) {
        for (int x = static_cast<int>(left * static_cast<float>(image.width));
             x < static_cast<int>(right * static_cast<float>(image.width)); ++x) {
            if (test(glm::ivec3(glm::u8vec3(image.At(x, y))))) ++count;
        }
    }
    return count;
}

/// The chevron's and the ring's gold: far more red and green than blue, which grass and rock never are.
bool Gold(glm::ivec3 c) {
    return c.r > 180 && c.g > 140 && c.b < 110 && c.r - c.b > 100;
}

/// The prey marker's orange-red.
bool Marker(glm::ivec3 c) {
    return c.r > 200 && c.g > 40 && c.g < 150 && c.b < 80;
}

TEST(MissionGoalScreenshotTest, TheArrowIsAGoldChevronAndTheZoneAGoldRingWithItsPreyMarked) {
    for (const Screen screen : kScreens) {
        const std::string at = At(screen);
        const engine::Image ahead = Shoot("zone_ahead.script", screen);
        ASSERT_EQ(ahead.width, screen.width);
        // Above the owl's head, in the middle of the frame.
        EXPECT_GT(Count(ahead, 0.42f, 0.28f, 0.58f, 0.44f, Gold), 1500) << at << "chevron";

        const engine::Image across = Shoot("zone_prey.script", screen);
        ASSERT_EQ(across.width, screen.width);
        // The zone's rim across the lower half: the near edge below the owl and the far one beyond it.
        EXPECT_GT(Count(across, 0.0f, 0.55f, 1.0f, 1.0f, Gold), 3000) << at << "ring";
        // The mice inside the zone, too small to see without their markers.
        EXPECT_GT(Count(across, 0.2f, 0.5f, 0.8f, 0.9f, Marker), 200) << at << "prey markers";
    }
}

}  // namespace
}  // namespace quentest
