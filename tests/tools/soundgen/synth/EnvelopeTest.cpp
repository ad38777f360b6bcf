// Tests of breakpoint envelopes and the struck-sound envelope.
#include "synth/Envelope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

struct TimeAndValue {
    double seconds;
    double expected;
};

// Covers times before, on, between and after the breakpoints. At 0.2, halfway from 2 to 6, the
// value is 4; at 0.45, three quarters of the way from 6 to 0, it is 1.5.
TEST(EnvelopeTest, InterpolatesBetweenBreakpointsAndHoldsBeyondThem) {
    const Envelope envelope{{0.1, 2.0}, {0.3, 6.0}, {0.5, 0.0}};
    // Only the first entry names its type: the list's element type is deduced from it, and the
    // braced pairs after it convert to that type.
    for (const auto& [seconds, expected] : {TimeAndValue{-1.0, 2.0},
                                            {0.0, 2.0},
                                            {0.1, 2.0},
                                            {0.2, 4.0},
                                            {0.3, 6.0},
                                            {0.45, 1.5},
                                            {0.5, 0.0},
                                            {9.0, 0.0}}) {
        EXPECT_NEAR(envelope.At(seconds), expected, 1e-12) << "at " << seconds << " s";
    }
}

TEST(EnvelopeTest, TwoBreakpointsAtOneTimeMakeAStep) {
    const Envelope envelope{{0.0, 0.0}, {0.2, 0.0}, {0.2, 1.0}, {0.4, 1.0}};
    EXPECT_DOUBLE_EQ(envelope.At(0.1), 0.0);
    // At the shared time the later breakpoint wins, so the step has already been taken at exactly
    // 0.2.
    EXPECT_DOUBLE_EQ(envelope.At(0.2), 1.0);
    EXPECT_DOUBLE_EQ(envelope.At(0.3), 1.0);
}

TEST(EnvelopeTest, StrikeRisesLinearlyThenFallsByTheTimeConstant) {
    constexpr double kAttack = 0.01;
    constexpr double kTau = 0.2;
    // Halfway through the attack the value is 0.005 / 0.01 = 0.5. The decay is counted from the
    // peak, not from zero, so it reaches 1/e, about 0.368, at 0.01 + 0.2 = 0.21 seconds. Before
    // time zero the result is 0.
    for (const auto& [seconds, expected] : {TimeAndValue{-0.1, 0.0},
                                            {0.0, 0.0},
                                            {0.005, 0.5},
                                            {kAttack, 1.0},
                                            {kAttack + kTau, std::exp(-1.0)}}) {
        EXPECT_NEAR(Strike(seconds, kAttack, kTau), expected, 1e-12) << "at " << seconds << " s";
    }
}

}  // namespace
}  // namespace soundgen
