// Tests of loop rendering: the kept lap must be one period of a process that has settled.
#include "synth/Filter.h"
#include "synth/Noise.h"
#include "synth/Periodic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

TEST(PeriodicTest, KeptLapIsWhatAThirdLapWouldRepeat) {
    const std::size_t count = SampleCount(0.25);
    const Samples input = Noise(9).Block(count);
    // A narrow resonance remembers its input longest, so it is the hardest case for the seam.
    Biquad ringing(FilterType::BandPass, 600.0, 20.0);
    const LoopStep step = [&](std::size_t i) { return ringing.Process(input[i]); };
    const Samples lap = RenderPeriodic(count, step);
    ASSERT_EQ(lap.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_NEAR(step(i), lap[i], 1e-5) << "sample " << i;
    }
}

TEST(PeriodicTest, VisitsEveryIndexInOrderOnBothLaps) {
    std::vector<std::size_t> visited;
    RenderPeriodic(4, [&](std::size_t i) {
        visited.push_back(i);
        return 0.0;
    });
    EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 3, 0, 1, 2, 3}));
}

}  // namespace
}  // namespace soundgen
