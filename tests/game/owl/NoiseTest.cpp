// Noise: a random start from two draws, a diagonal walk with time, smooth values in about -1..1.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/owl/Noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {
namespace {

// Checks the noise source without a scene, using a fixed 0.02 s frame time and a fixed random
// state so that the results repeat. A Noise takes its start from the shared random generator, and
// Advance moves that point before sampling it.
class NoiseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::state().deltaTime = 0.02f;
        engine::Random::InitState(7);
    }
    void TearDown() override { engine::Time::Reset(); }
};

TEST_F(NoiseTest, TheStartIsTwoSuccessiveDrawsXFirst) {
    // Two separate statements fix the order of the draws, which C++ would leave open between the
    // arguments of one call.
    const float x = engine::Random::value();
    const float y = engine::Random::value();
    engine::Random::InitState(7);
    const game::Noise noise(1.5f);
    EXPECT_EQ(noise.seed, engine::Vector2(x, y));
    EXPECT_EQ(noise.speed, 1.5f);
}

TEST_F(NoiseTest, EachAdvanceWalksTheDiagonalBySpeedTimesFrameTime) {
    game::Noise noise(2);
    const engine::Vector2 start = noise.seed;
    const float value = noise.Advance();
    // A speed of 2 over 0.02 s moves both coordinates by 0.04.
    EXPECT_NEAR(noise.seed.x - start.x, 0.04f, 1e-6f);
    EXPECT_NEAR(noise.seed.y - start.y, 0.04f, 1e-6f);
    // The sample is taken after the move, and doubling it and subtracting 1 turns 0..1 into -1..1.
    EXPECT_FLOAT_EQ(value, 2 * engine::PerlinNoise(noise.seed.x, noise.seed.y) - 1);
}

TEST_F(NoiseTest, ValuesStayNearMinusOneToOneAndChangeSmoothly) {
    game::Noise noise(0.5f);
    float previous = noise.Advance();
    for (int i = 0; i < 2000; ++i) {
        const float value = noise.Advance();
        EXPECT_LE(std::abs(value), 1.05f);
        EXPECT_LE(std::abs(value - previous), 0.1f);
        previous = value;
    }
}

}  // namespace
}  // namespace quentest
