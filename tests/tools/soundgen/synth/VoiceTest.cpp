// Tests of the formant voice: the throat, not the buzz, decides where the sound is loud.
#include "synth/Voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Amplitude of the component at `hz` (a single-bin Fourier sum).
double LevelAt(const Samples& samples, double hz) {
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2.0 * std::numbers::pi * hz * TimeOf(i);
        re += samples[i] * std::cos(angle);
        im += samples[i] * std::sin(angle);
    }
    return std::hypot(re, im) / static_cast<double>(samples.size());
}

TEST(VoiceTest, FormantLiftsTheHarmonicsNearItAboveTheLowerOnes) {
    // A sawtooth's 3rd harmonic is five times its 15th; a formant at the 15th must turn that round.
    const Samples voice =
        RenderVoice({.seconds = 0.5, .pitch = Envelope(200.0), .formants = {{3000.0, 8.0, 1.0}}, .seed = 4});
    EXPECT_GT(LevelAt(voice, 3000.0), 3.0 * LevelAt(voice, 600.0));
}

TEST(VoiceTest, FullBreathLeavesNoPitchedBuzz) {
    const auto render = [](double breath) {
        return RenderVoice({.seconds = 0.5,
                            .pitch = Envelope(1000.0),
                            .formants = {{1000.0, 3.0, 1.0}},
                            .breath = Envelope(breath),
                            .seed = 5});
    };
    const Samples buzz = render(0.0);
    const Samples hiss = render(1.0);
    EXPECT_GT(LevelAt(buzz, 1000.0), 20.0 * LevelAt(hiss, 1000.0));
}

TEST(VoiceTest, SameSettingsGiveTheSameSound) {
    const VoiceSettings settings{.seconds = 0.2,
                                 .pitch = Envelope{{0.0, 300.0}, {0.2, 200.0}},
                                 .formants = {{700.0, 5.0, 1.0}},
                                 .jitter = 0.05,
                                 .breath = Envelope(0.3),
                                 .roughness = 0.5,
                                 .seed = 6};
    EXPECT_EQ(RenderVoice(settings), RenderVoice(settings));
}

}  // namespace
}  // namespace soundgen
