// Sounds of doing things: munching, gulping, swinging a sword.
#include "recipes/Elements.h"
#include "recipes/RecipeFunctions.h"
#include "synth/FilteredNoise.h"
#include "synth/Glide.h"
#include "synth/Noise.h"

namespace soundgen::recipes {

namespace {

// One bite: the jaw's dull squash under a spray of crackling grains.
Samples Bite(std::uint64_t seed) {
    // The band's centre sinks from 380 to 240 Hz while the loudness peaks at 0.01 s and dies away,
    // which gives the dull closing of the jaw.
    const NoiseBand squash{.seconds = 0.16,
                           .centre = Envelope{{0.0, 380.0}, {0.16, 240.0}},
                           .q = 1.0,
                           .amplitude = Envelope{{0.0, 0.0}, {0.01, 1.0}, {0.07, 0.45}, {0.16, 0.0}},
                           .seed = seed};
    Samples out = AtLevel(RenderNoiseBand(squash), 0.6);
    Noise random(seed);
    constexpr int kGrains = 22;
    for (int k = 0; k < kGrains; ++k) {
        // The latest grain starts just before 0.11 s and a Snap lasts 0.05 s, so the spray ends
        // with the 0.16 s squash. The three draws come from one generator, so changing their order
        // changes every bite.
        const double at = random.Uniform(0.0, 0.11);
        const double hz = random.Uniform(1500.0, 5200.0);
        // Each grain needs its own noise. With seed 31 the grains use 3100 to 3121 and the next
        // bite starts at 3200, so no two grains share a seed.
        const double level = random.Uniform(0.25, 1.0);
        MixInto(out, AtLevel(Snap(hz, seed * 100 + static_cast<std::uint64_t>(k)), level), SampleCount(at));
    }
    return out;
}

// A throat closing round a mouthful: a rising pitch that pops like a bubble.
Samples Swallow(double fromHz, double toHz) {
    // Most of the rise is over by 0.05 s, with only 5% more to the end: from 260 to 540 Hz, then
    // on to 567 Hz at 0.09 s.
    return RenderGlide(Envelope{{0.0, fromHz}, {0.05, toHz}, {0.09, toHz * 1.05}},
                       Envelope{{0.0, 0.0}, {0.006, 1.0}, {0.05, 0.5}, {0.09, 0.0}}, 0.09);
}

}  // namespace

Samples Eat2() {
    Samples out(SampleCount(0.85));
    for (int k = 0; k < 3; ++k) {
        // Bites start at 0, 0.28 and 0.56 s, the middle one quieter. The last ends at 0.72 s,
        // inside the 0.85 s buffer.
        MixInto(out, Bite(31 + static_cast<std::uint64_t>(k)), SampleCount(0.28 * k), k == 1 ? 0.8f : 1.0f);
    }
    return out;
}

Samples Drink() {
    Samples out(SampleCount(0.55));
    MixInto(out,
            AtLevel(Thud({.seconds = 0.16,
                          .startHz = 120.0,
                          .endHz = 65.0,
                          .clickHz = 500.0,
                          .click = 0.2,
                          .seed = 41}),
                    0.5),
            0);
    MixInto(out, Swallow(260.0, 540.0), SampleCount(0.04));
    // The second gulp is higher and under half as loud, and is over by 0.31 s.
    MixInto(out, Swallow(330.0, 700.0), SampleCount(0.22), 0.45f);
    const NoiseBand wet{.seconds = 0.2,
                        .centre = Envelope{{0.0, 700.0}, {0.2, 1100.0}},
                        .q = 2.5,
                        .amplitude = Envelope{{0.0, 0.0}, {0.02, 1.0}, {0.2, 0.0}},
                        .seed = 42};
    MixInto(out, AtLevel(RenderNoiseBand(wet), 0.15), SampleCount(0.03));
    return out;
}

Samples SwordSwing() {
    Samples out = Whoosh(0.45, 450.0, 2600.0, 51);
    // The blade's edge sings faintly above the rush of air.
    const NoiseBand edge{.seconds = 0.45,
                         .centre = Envelope{{0.0, 2500.0}, {0.25, 4800.0}, {0.45, 3000.0}},
                         .q = 8.0,
                         .amplitude = Envelope{{0.0, 0.0}, {0.25, 1.0}, {0.45, 0.0}},
                         .seed = 52};
    // The level is taken from the whoosh before the edge is mixed in, so the edge peaks at 30% of
    // it. Both swell to their loudest at about 0.25 s.
    MixInto(out, AtLevel(RenderNoiseBand(edge), 0.3 * Peak(out)), 0);
    return out;
}

}  // namespace soundgen::recipes
