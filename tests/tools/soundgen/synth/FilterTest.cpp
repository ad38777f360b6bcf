// Tests of the biquad responses.
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Steady-state gain of `filter` for a sine at `hz`: the peak output once the start-up has died away.
double GainAt(Biquad filter, double hz) {
    const std::size_t count = SampleCount(0.3);
    double peak = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double y = filter.Process(Sine(hz * TimeOf(i)));
        if (i > count / 2) peak = std::max(peak, std::abs(y));
    }
    return peak;
}

struct ResponseCase {
    FilterType type;
    double probeHz;
    double minGain;
    double maxGain;
};

TEST(BiquadTest, PassesItsBandAndStopsTheRest) {
    // Corner or centre 1 kHz throughout; a decade away a second-order slope is down about 40 dB.
    const ResponseCase cases[] = {
        {FilterType::LowPass, 100.0, 0.97, 1.03},    {FilterType::LowPass, 10000.0, 0.0, 0.02},
        {FilterType::HighPass, 10000.0, 0.97, 1.03}, {FilterType::HighPass, 100.0, 0.0, 0.02},
        {FilterType::BandPass, 1000.0, 0.97, 1.03},  {FilterType::BandPass, 100.0, 0.0, 0.06},
        {FilterType::BandPass, 10000.0, 0.0, 0.06},
    };
    for (const ResponseCase& c : cases) {
        const double gain =
            GainAt(Biquad(c.type, 1000.0, c.type == FilterType::BandPass ? 2.0 : 0.707), c.probeHz);
        EXPECT_GE(gain, c.minGain) << "type " << static_cast<int>(c.type) << " at " << c.probeHz << " Hz";
        EXPECT_LE(gain, c.maxGain) << "type " << static_cast<int>(c.type) << " at " << c.probeHz << " Hz";
    }
}

TEST(BiquadTest, RetuningMidSignalKeepsTheOutputContinuous) {
    // A sweep retunes every sample; if retuning reset the filter's memory each one would click.
    Biquad filter(FilterType::LowPass, 2000.0, 0.707);
    constexpr std::size_t kRetuneAt = 5000;
    double previous = 0.0;
    double largestStepBefore = 0.0;
    for (std::size_t i = 0; i <= kRetuneAt; ++i) {
        if (i == kRetuneAt) filter.Retune(2100.0, 0.9);
        const double y = filter.Process(Sine(300.0 * TimeOf(i)));
        if (i == kRetuneAt) {
            EXPECT_LE(std::abs(y - previous), 1.5 * largestStepBefore);
        } else if (i > 0) {
            largestStepBefore = std::max(largestStepBefore, std::abs(y - previous));
        }
        previous = y;
    }
}

}  // namespace
}  // namespace soundgen
