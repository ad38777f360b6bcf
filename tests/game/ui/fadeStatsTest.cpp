// fadeStats: each blink fades from opaque to clear, the count runs down and it ends transparent.
#include "tests/game/GameFixture.h"

#include "engine/ui/UiImage.h"
#include "game/ui/fadeStats.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Plays the blink on a single image and watches its alpha. The alpha falls over time, and while
// sas is above 0 a finished fade uses up one count and starts again from opaque. A count of n
// therefore gives n restarts after the first fade.
class fadeStatsTest : public GameFixture {
protected:
    void LoadBlink(int sas) {
        ASSERT_TRUE(Load(R"({"objects": [{"name": "Blink", "components": [
          {"type": "UiImage", "color": [1, 1, 1, 1]}, {"type": "fadeStats", "sas": )" +
                         std::to_string(sas) + "}]}]}"));
    }
    float alpha() { return Get<engine::UiImage>("Blink")->color.a; }
};

TEST_F(fadeStatsTest, TwoBlinksFadeThreeTimesInAllAndEndTransparent) {
    LoadBlink(2);
    int restarts = 0;
    float last = alpha();
    // 300 frames of 0.05 seconds make 15 seconds, far more than three fades need.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Frames(1, 0.05f);
        // Alpha only rises when a new fade begins.
        if (alpha() > last) ++restarts;
        last = alpha();
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_LE(alpha(), 0);
    EXPECT_EQ(Get<game::fadeStats>("Blink")->sas, 0);
}

TEST_F(fadeStatsTest, AFadeTakesAbout0Point91Seconds) {
    LoadBlink(0);
    Frames(1, 0.01f);
    // About 0.86 seconds have passed after this and 0.96 after the next step, on either side of
    // 0.91.
    Simulate(0.85f, 0.01f);
    EXPECT_GT(alpha(), 0);
    Simulate(0.1f, 0.01f);
    EXPECT_LE(alpha(), 0);
}

TEST_F(fadeStatsTest, ARestartIsOpaqueWhite) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Blink", "components": [
      {"type": "UiImage", "color": [0.2, 0.4, 0.6, 0]}, {"type": "fadeStats", "sas": 1}]}]})"));
    // The image starts clear, so the first frame restarts at once and replaces its tint as well as
    // its alpha.
    Frames(1);
    EXPECT_EQ(Get<engine::UiImage>("Blink")->color, engine::Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace quentest
