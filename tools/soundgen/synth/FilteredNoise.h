// White noise through a band-pass that may sweep: whooshes, bursts, crunches, breath, wind gusts.
#pragma once

#include "synth/Envelope.h"
#include "synth/Signal.h"

#include <cstdint>

namespace soundgen {

/// One band of noise.
struct NoiseBand {
    double seconds = 0.3;     ///< length, seconds
    Envelope centre{1000.0};  ///< band-pass centre over time, Hz
    double q = 1.0;           ///< band-pass resonance; higher is narrower and more whistling
    Envelope amplitude{1.0};  ///< loudness over time, 0..1
    std::uint64_t seed = 1;   ///< noise seed
};

/// Renders the band. The band-pass runs twice in series, so the band has steep sides and sounds
/// like air rather than hiss.
Samples RenderNoiseBand(const NoiseBand& band);

}  // namespace soundgen
