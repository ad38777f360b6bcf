// Thuds, snaps, whooshes and struck notes shared between recipes.
#include "recipes/Elements.h"

#include "synth/FilteredNoise.h"
#include "synth/Glide.h"

#include <cmath>

namespace soundgen::recipes {

Samples Thud(const ThudSettings& settings) {
    const double s = settings.seconds;
    // Most of the drop happens at once, as a struck drum head's does.
    const Envelope pitch{{0.0, settings.startHz},
                         {0.15 * s, settings.endHz + 0.35 * (settings.startHz - settings.endHz)},
                         {s, settings.endHz}};
    const Envelope body{{0.0, 0.0}, {0.003, 1.0}, {0.3 * s, 0.4}, {s, 0.0}};
    Samples out = RenderGlide(pitch, body, s);
    const NoiseBand impact{.seconds = 0.09,
                           .centre = Envelope(settings.clickHz),
                           .q = 0.8,
                           .amplitude = Envelope{{0.0, 0.0}, {0.002, 1.0}, {0.03, 0.25}, {0.09, 0.0}},
                           .seed = settings.seed};
    // The noise burst has a fixed length of 0.09 s, so a thud should last at least that long to
    // hold all of it.
    MixInto(out, AtLevel(RenderNoiseBand(impact), settings.click), 0);
    return out;
}

Samples Snap(double hz, std::uint64_t seed) {
    const NoiseBand burst{.seconds = 0.05,
                          .centre = Envelope(hz),
                          .q = 1.2,
                          .amplitude = Envelope{{0.0, 0.0}, {0.001, 1.0}, {0.012, 0.35}, {0.05, 0.0}},
                          .seed = seed};
    return RenderNoiseBand(burst);
}

Samples Whoosh(double seconds, double lowHz, double highHz, std::uint64_t seed) {
    const double s = seconds;
    // The band is highest and the air loudest at the same moment, 55% of the way through. The band
    // then settles at 1.3 times lowHz: 450 Hz ends at 585 Hz.
    const NoiseBand air{
        .seconds = s,
        .centre = Envelope{{0.0, lowHz}, {0.55 * s, highHz}, {s, 1.3 * lowHz}},
        .q = 1.6,
        .amplitude = Envelope{{0.0, 0.0}, {0.3 * s, 0.45}, {0.55 * s, 1.0}, {0.75 * s, 0.45}, {s, 0.0}},
        .seed = seed};
    return RenderNoiseBand(air);
}

Samples StruckNote(double hz, std::span<const Partial> partials, double seconds) {
    return RenderPartials(hz, partials, seconds, 0.002);
}

Samples AtLevel(Samples samples, double peak) {
    // Turns the linear peak into decibels: 1.0 gives 0 dB and 0.5 about -6 dB. The peak must be
    // above zero, as the logarithm has no finite value there.
    NormalisePeak(samples, 20.0 * std::log10(peak));
    return samples;
}

}  // namespace soundgen::recipes
