// Swept band-pass noise rendering.
#include "synth/FilteredNoise.h"

#include "synth/Filter.h"
#include "synth/Noise.h"

namespace soundgen {

Samples RenderNoiseBand(const NoiseBand& band) {
    Samples out(SampleCount(band.seconds));
    Noise noise(band.seed);
    // Each pass needs its own filter object, because each remembers its own past input and output.
    // Both share one centre and q, so the centre stays at 0 dB while the sides fall off twice as
    // fast.
    Biquad first(FilterType::BandPass, band.centre.At(0.0), band.q);
    Biquad second(FilterType::BandPass, band.centre.At(0.0), band.q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double hz = band.centre.At(t);
        first.Retune(hz, band.q);
        second.Retune(hz, band.q);
        out[i] = static_cast<float>(band.amplitude.At(t) * second.Process(first.Process(noise.White())));
    }
    return out;
}

}  // namespace soundgen
