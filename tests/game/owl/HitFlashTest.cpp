// HitFlash: a hurt creature's models light up for a moment, once however often it is hit, and come back.
#include "tests/game/GameFixture.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/owl/HitFlash.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Color;

// Hits a small creature through HitFlash::On and follows the colour of its one model from the tint
// back to the original. Frame counts between the hits show how long a flash lasts and that a new
// hit restarts it.
class HitFlashTest : public GameFixture {
protected:
    Color Body() { return Get<engine::MeshRenderer>("Rat/Body")->color; }
};

TEST_F(HitFlashTest, AHitTintsEveryModelForAMomentAndASecondHitStartsItOverWithoutDoubling) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Rat", "children": [
      {"name": "Body", "components": [{"type": "MeshRenderer", "color": "#808080"}]}]}]})"));
    Frames(1);
    const Color original = Body();
    game::HitFlash::On(*Find("Rat"));
    // Red is multiplied by 2.2 and green stays as it was.
    EXPECT_NEAR(Body().r, original.r * 2.2f, 1e-4f);
    EXPECT_NEAR(Body().g, original.g, 1e-4f);
    Frames(6);
    game::HitFlash::On(*Find("Rat"));
    EXPECT_NEAR(Body().r, original.r * 2.2f, 1e-4f) << "not tinted twice";
    // This is 14 frames after the first hit but 8 after the second. Six more frames bring the
    // second flash to 14 as well, and by then it has ended.
    Frames(8);
    EXPECT_NEAR(Body().r, original.r * 2.2f, 1e-4f) << "the second hit's flash still runs";
    Frames(6);
    EXPECT_EQ(Body(), original);
}

TEST_F(HitFlashTest, ThePausedGameStillShowsTheFlashEnd) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Rat", "children": [
      {"name": "Body", "components": [{"type": "MeshRenderer"}]}]}]})"));
    Frames(1);
    game::HitFlash::On(*Find("Rat"));
    // The flash has to run on unscaled time, or it would stay lit for as long as the game is
    // paused.
    engine::Time::SetTimeScale(0);
    Frames(20);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Body(), Color(1));
}

}  // namespace
}  // namespace quentest
