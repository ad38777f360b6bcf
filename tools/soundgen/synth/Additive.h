// Struck tones built from sine partials that each ring down at their own rate (chimes, coins, bells).
#pragma once

#include "synth/Signal.h"

#include <span>

namespace soundgen {

/// One sine component of a struck tone.
struct Partial {
    double ratio = 1.0;  ///< frequency as a multiple of the fundamental
    double gain = 1.0;   ///< starting amplitude
    double tau = 0.3;    ///< ring-down time constant, seconds
};

/// `seconds` of a tone at `hz` struck at t = 0, each partial rising over `attack` seconds and then
/// decaying on its own; the last fifth is damped to silence.
Samples RenderPartials(double hz, std::span<const Partial> partials, double seconds, double attack);

}  // namespace soundgen
