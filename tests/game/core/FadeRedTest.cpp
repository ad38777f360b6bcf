// FadeRed: starting, fading linearly on scaled time, restarting and ending at exactly zero.
#include "tests/game/GameFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "game/core/FadeRed.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using game::FadeRed;

// Runs a flash on a single image and reads both the component's timer and the image's alpha.
// LoadFlash must come before fade() and color(), which look the object up by its path. Time is
// then advanced in fixed steps, so the expected alphas can be worked out by hand.
class FadeRedTest : public GameFixture {
protected:
    void LoadFlash(float intensity, float speed) {
        ASSERT_TRUE(Load(R"({"objects": [{"name": "FadeRed", "components": [
          {"type": "UiImage", "color": [0.8, 0.1, 0.2, 0]},
          {"type": "FadeRed", "intensity": )" +
                         std::to_string(intensity) + R"(, "speed": )" + std::to_string(speed) + "}]}]}"));
        Frames(1);
    }
    FadeRed& fade() { return *Get<FadeRed>("FadeRed"); }
    engine::Color color() { return Get<engine::UiImage>("FadeRed")->color; }
};

TEST_F(FadeRedTest, StartSetsTheIntensityAndKeepsTheImagesOwnColour) {
    LoadFlash(0.6f, 1);
    fade().StartFade();
    EXPECT_TRUE(fade().on);
    EXPECT_FLOAT_EQ(fade().t, 0.6f);
    // Only alpha changes, from the 0 in the scene to 0.6.
    EXPECT_EQ(color(), engine::Color(0.8f, 0.1f, 0.2f, 0.6f));
}

TEST_F(FadeRedTest, FadesLinearlyAndEndsTransparentAndIdle) {
    struct Case {
        float seconds;
        float alpha;
        // The flash loses speed times seconds: 0.5 - 0.4 leaves 0.1, while 0.5 - 0.6 would be
        // negative and has to stop at 0 with the flash off.
        bool on;
    } cases[] = {{0.25f, 0.25f, true}, {0.4f, 0.1f, true}, {0.6f, 0, false}};
    for (const Case& c : cases) {
        LoadFlash(0.5f, 1);
        fade().StartFade();
        Simulate(c.seconds, 0.05f);
        EXPECT_NEAR(color().a, c.alpha, 1e-4) << c.seconds;
        EXPECT_EQ(fade().on, c.on) << c.seconds;
        EXPECT_GE(fade().t, 0);
    }
}

TEST_F(FadeRedTest, StartDuringAFlashRestartsItAtFullIntensity) {
    LoadFlash(0.5f, 1);
    fade().StartFade();
    // Brings the flash down to about 0.2, so the 0.5 below can only come from the restart.
    Simulate(0.3f, 0.05f);
    fade().StartFade();
    EXPECT_FLOAT_EQ(fade().t, 0.5f);
    EXPECT_FLOAT_EQ(color().a, 0.5f);
}

TEST_F(FadeRedTest, StandsStillWithSpeedZeroOrWhileGameTimeIsStopped) {
    struct Case {
        float speed, timeScale;
    } cases[] = {{0, 1}, {2, 0}};
    for (const Case& c : cases) {
        LoadFlash(0.4f, c.speed);
        fade().StartFade();
        engine::Time::SetTimeScale(c.timeScale);
        Simulate(1);
        EXPECT_FLOAT_EQ(color().a, 0.4f);
        EXPECT_TRUE(fade().on);
        // The scale is global, so it is put back before the next case loads.
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace quentest
