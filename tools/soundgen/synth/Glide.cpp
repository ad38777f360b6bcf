// Sine glide rendering.
#include "synth/Glide.h"

#include "synth/Oscillator.h"

namespace soundgen {

Samples RenderGlide(const Envelope& pitch, const Envelope& amplitude, double seconds) {
    Samples out(SampleCount(seconds));
    Phase phase;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        // Phase is accumulated step by step instead of computed as pitch times time, so a changing
        // pitch bends the wave without jumps.
        out[i] = static_cast<float>(amplitude.At(t) * Sine(phase.Advance(pitch.At(t))));
    }
    return out;
}

}  // namespace soundgen
