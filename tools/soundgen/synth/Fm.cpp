// Two-operator FM rendering.
#include "synth/Fm.h"

#include "synth/Oscillator.h"

#include <numbers>

namespace soundgen {

Samples RenderFm(const FmSettings& settings) {
    Samples out(SampleCount(settings.seconds));
    Phase carrier;
    Phase modulator;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double vibrato = 1.0 + settings.vibratoDepth * Sine(settings.vibratoHz * t);
        // Vibrato is applied before the pitch is split between the two oscillators, so their
        // frequency ratio holds while the note wavers.
        const double hz = settings.pitch.At(t) * vibrato;
        const double bend = settings.index.At(t) * Sine(modulator.Advance(hz * settings.ratio));
        // The index is in radians but Sine takes cycles, hence the division: an index of 3.0
        // swings the phase by about 0.48 of a cycle.
        const double c = carrier.Advance(hz) + bend / (2.0 * std::numbers::pi);
        out[i] = static_cast<float>(settings.amplitude.At(t) * Sine(c));
    }
    return out;
}

}  // namespace soundgen
