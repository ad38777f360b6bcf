// Tests of the seeded noise source and the smooth wander.
#include "synth/Noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Runs seeded noise generators and checks repeatability, distribution, block order and smoothness.
// The tests build their own generators from fixed seeds, so a failure comes back with the same
// values on the next run. Twin generators must be drawn from in step, since a draw moves only its
// own generator on.
TEST(NoiseTest, SameSeedGivesTheSameSequenceAndAnotherSeedDoesNot) {
    Noise a(7);
    Noise b(7);
    Noise c(8);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.White();
        ASSERT_EQ(x, b.White()) << "sample " << i;
        if (x != c.White()) ++differences;
    }
    // Unrelated sequences may still meet by chance, so up to nine equal values in 1000 pass.
    EXPECT_GT(differences, 990);
}

TEST(NoiseTest, WhiteIsUniformOverMinusOneToOne) {
    Noise noise(1);
    constexpr int kCount = 200000;
    double sum = 0.0;
    double sumSquares = 0.0;
    for (int i = 0; i < kCount; ++i) {
        const double x = noise.White();
        ASSERT_GE(x, -1.0);
        ASSERT_LT(x, 1.0);
        sum += x;
        sumSquares += x * x;
    }
    // The mean of 200000 such draws strays by about 0.0013, so 0.01 leaves wide room.
    EXPECT_NEAR(sum / kCount, 0.0, 0.01);
    // The variance of a uniform variable on [-1, 1) is 1/3.
    EXPECT_NEAR(sumSquares / kCount, 1.0 / 3.0, 0.01);
}

TEST(NoiseTest, BlockHoldsTheSequenceThatWhiteWouldGive) {
    Noise stream(5);
    const Samples block = Noise(5).Block(500);
    ASSERT_EQ(block.size(), 500u);
    // White gives doubles but the block stores floats; without the cast, rounding would break the
    // exact comparison.
    for (float s : block) ASSERT_EQ(s, static_cast<float>(stream.White()));
}

TEST(WanderTest, StaysInRangeMovesAndNeverJumps) {
    constexpr double kHz = 10.0;
    Wander wander(3, kHz);
    // Starting all three from a real value keeps a made-up zero out of the range and the step
    // size.
    double previous = wander.Next();
    double low = previous;
    double high = previous;
    double largestStep = 0.0;
    for (std::size_t i = 0; i < SampleCount(2.0); ++i) {
        const double x = wander.Next();
        largestStep = std::max(largestStep, std::abs(x - previous));
        low = std::min(low, x);
        high = std::max(high, x);
        previous = x;
    }
    EXPECT_GE(low, -1.0);
    EXPECT_LE(high, 1.0);
    EXPECT_GT(high - low, 0.5);
    // The cosine blend moves at most π/2 × (full range 2) per target period.
    EXPECT_LE(largestStep, 3.1416 * kHz / kSampleRate);
}

}  // namespace
}  // namespace soundgen
