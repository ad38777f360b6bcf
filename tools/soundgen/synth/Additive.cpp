// Sum of independently decaying sine partials.
#include "synth/Additive.h"

#include "synth/Envelope.h"
#include "synth/Oscillator.h"

#include <algorithm>

namespace soundgen {

namespace {

constexpr double kDampedShare = 0.2;

}  // namespace

Samples RenderPartials(double hz, std::span<const Partial> partials, double seconds, double attack) {
    Samples out(SampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        // Whatever still rings is damped over the last fifth, so a note cut short never clicks.
        const double damping = std::clamp((seconds - t) / (kDampedShare * seconds), 0.0, 1.0);
        double sum = 0.0;
        for (const Partial& p : partials) sum += p.gain * Strike(t, attack, p.tau) * Sine(hz * p.ratio * t);
        out[i] = static_cast<float>(damping * sum);
    }
    return out;
}

}  // namespace soundgen
