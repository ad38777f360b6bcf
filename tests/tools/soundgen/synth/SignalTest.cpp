// Tests of buffer lengths, mixing, normalising and fading.
#include "synth/Signal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

// Checks the buffer helpers on inputs small enough to work out by hand: seconds become sample
// counts, sources are mixed in at an offset, peaks are set in decibels and ends are faded. Most
// helpers change the buffer they are given, so the tests read the result from that same buffer.
TEST(SignalTest, SampleCountRoundsToTheNearestSampleAndNeverGoesNegative) {
    struct Case {
        double seconds;
        std::size_t expected;
    };
    for (const auto& [seconds, expected] :
         {Case{0.0, 0}, {1.0, 44100}, {0.4 / kSampleRate, 0}, {0.6 / kSampleRate, 1}, {-1.0, 0}}) {
        EXPECT_EQ(SampleCount(seconds), expected) << seconds << " s";
    }
}

TEST(SignalTest, MixIntoDropsTheOverhangAndWrappedMixCarriesItToTheStart) {
    const Samples source{1.0f, 2.0f, 3.0f};
    Samples cut(4, 0.0f);
    Samples wrapped(4, 0.0f);
    MixInto(cut, source, 2);
    MixIntoWrapped(wrapped, source, 2, 2.0f);
    // From offset 2 the source's 1 and 2 fill the last two places and its 3 is dropped. Wrapped,
    // that 3 lands at index 4 mod 4 = 0, doubled by the gain to 6.
    EXPECT_EQ(cut, (Samples{0.0f, 0.0f, 1.0f, 2.0f}));
    EXPECT_EQ(wrapped, (Samples{6.0f, 0.0f, 2.0f, 4.0f}));

    Samples untouched(2, 0.0f);
    // An offset beyond the end must write nothing at all.
    MixInto(untouched, source, 5);
    EXPECT_EQ(untouched, (Samples{0.0f, 0.0f}));
}

TEST(SignalTest, NormalisePeakSetsThePeakAndLeavesSilenceAlone) {
    Samples samples{0.1f, -0.4f, 0.2f};
    NormalisePeak(samples, -6.0);
    // The loudest sample is the negative one, so the peak goes by magnitude: 0.4 becomes about
    // 0.501.
    EXPECT_NEAR(Peak(samples), std::pow(10.0, -6.0 / 20.0), 1e-6);
    EXPECT_NEAR(samples[0] / samples[1], -0.25, 1e-6);

    Samples silence(10, 0.0f);
    NormalisePeak(silence, -1.0);
    // No gain can lift a peak of zero, and dividing by it would fill the buffer with NaN.
    EXPECT_EQ(Peak(silence), 0.0f);
}

TEST(SignalTest, FadeEndsReachesZeroAtBothEndsAndKeepsTheMiddle) {
    Samples samples(SampleCount(0.1), 1.0f);
    FadeEnds(samples, 0.003, 0.015);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
    EXPECT_EQ(samples[samples.size() / 2], 1.0f);
    for (std::size_t i = 1; i < SampleCount(0.003); ++i) ASSERT_GE(samples[i], samples[i - 1]) << i;
    // This sample is halfway through the 15 ms fade-out, so it must already be clearly below full
    // level.
    EXPECT_LT(samples[samples.size() - SampleCount(0.0075)], 0.75f);
}

}  // namespace
}  // namespace soundgen
