// The three seamless loops: the owl's wing beats, the wind up high, and the forest floor.
#include "recipes/Elements.h"
#include "recipes/RecipeFunctions.h"
#include "synth/Filter.h"
#include "synth/Glide.h"
#include "synth/Noise.h"
#include "synth/Periodic.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace soundgen::recipes {

namespace {

// A modulator that completes exactly `cycles` cycles per lap of `count` samples, so it repeats
// with the loop.
double LapSine(std::size_t index, std::size_t count, double cycles, double offset = 0.0) {
    const double lap = static_cast<double>(index) / static_cast<double>(count);
    return std::sin(2.0 * std::numbers::pi * (cycles * lap + offset));
}

// One bird call: a few falling whistles in quick succession.
Samples BirdCall(Noise& random) {
    const int chirps = 2 + static_cast<int>(random.Uniform(0.0, 3.0));
    const double topHz = random.Uniform(3400.0, 5200.0);
    constexpr double kChirp = 0.07;
    constexpr double kGap = 0.11;
    Samples out(SampleCount(kGap * chirps + kChirp));
    for (int k = 0; k < chirps; ++k) {
        const Samples chirp =
            RenderGlide(Envelope{{0.0, topHz}, {kChirp, topHz * 0.72}},
                        Envelope{{0.0, 0.0}, {0.012, 1.0}, {0.05, 0.6}, {kChirp, 0.0}}, kChirp);
        MixInto(out, chirp, SampleCount(kGap * k), k == 0 ? 1.0f : 0.8f);
    }
    return out;
}

}  // namespace

Samples WingLoop() {
    // Five beats of 0.5 s: a strong downstroke and a light recovery stroke each.
    constexpr int kBeats = 5;
    constexpr double kPeriod = 0.5;
    Samples out(SampleCount(kBeats * kPeriod));
    for (int k = 0; k < kBeats; ++k) {
        const std::uint64_t seed = 200 + 2 * static_cast<std::uint64_t>(k);
        const double at = kPeriod * k;
        MixIntoWrapped(out, AtLevel(Whoosh(0.36, 200.0, 900.0, seed), 1.0), SampleCount(at));
        MixIntoWrapped(out, AtLevel(Whoosh(0.2, 400.0, 1300.0, seed + 1), 0.3), SampleCount(at + 0.28));
    }
    return out;
}

Samples WindLoop() {
    const std::size_t count = SampleCount(3.5);
    const Samples air = Noise(301).Block(count);
    Biquad rushA(FilterType::BandPass, 500.0, 0.9);
    Biquad rushB(FilterType::BandPass, 500.0, 0.9);
    Biquad whistle(FilterType::BandPass, 900.0, 12.0);
    Biquad rumble(FilterType::LowPass, 140.0, 0.707);
    return RenderPeriodic(count, [&](std::size_t i) {
        const double swell =
            (0.65 + 0.35 * LapSine(i, count, 1.0)) * (1.0 + 0.15 * LapSine(i, count, 3.0, 0.2));
        const double gust = 0.5 + 0.5 * LapSine(i, count, 2.0, 0.6);
        const double centre = 520.0 + 260.0 * LapSine(i, count, 2.0, 0.1) + 120.0 * LapSine(i, count, 5.0);
        rushA.Retune(centre, 0.9);
        rushB.Retune(centre, 0.9);
        whistle.Retune(950.0 + 350.0 * LapSine(i, count, 1.0, 0.35), 12.0);
        const double x = air[i];
        const double rush = rushB.Process(rushA.Process(x));
        return swell * (rush + 0.5 * gust * whistle.Process(x) + 0.8 * rumble.Process(x));
    });
}

Samples GroundLoop() {
    const std::size_t count = SampleCount(3.5);
    const Samples leaves = Noise(401).Block(count);
    Biquad dark(FilterType::LowPass, 900.0, 0.707);
    Biquad thin(FilterType::HighPass, 120.0, 0.707);
    Samples out = RenderPeriodic(count, [&](std::size_t i) {
        const double breeze = 0.8 + 0.2 * LapSine(i, count, 1.0, 0.7);
        return breeze * thin.Process(dark.Process(leaves[i]));
    });
    out = AtLevel(std::move(out), 0.12);
    // Birds call now and then; a call near the end carries on past the seam into the start.
    Noise random(402);
    constexpr std::array kCallsAt{0.35, 1.6, 2.45, 3.3};
    for (double at : kCallsAt) {
        MixIntoWrapped(out, AtLevel(BirdCall(random), random.Uniform(0.5, 1.0)), SampleCount(at));
    }
    return out;
}

}  // namespace soundgen::recipes
