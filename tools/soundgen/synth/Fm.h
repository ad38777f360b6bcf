// Two-operator FM tones: a sine carrier whose phase is bent by a sine modulator (brass, bright bells).
#pragma once

#include "synth/Envelope.h"
#include "synth/Signal.h"

namespace soundgen {

/// One FM note.
struct FmSettings {
    double seconds = 0.5;       ///< length, seconds
    Envelope pitch{440.0};      ///< carrier frequency over time, Hz
    double ratio = 1.0;         ///< modulator frequency as a multiple of the carrier
    Envelope index{1.0};        ///< modulation depth over time, radians (brightness)
    Envelope amplitude{1.0};    ///< loudness over time, 0..1
    double vibratoHz = 0.0;     ///< vibrato rate, Hz
    double vibratoDepth = 0.0;  ///< vibrato depth, fraction of the pitch
};

/// Renders one note.
Samples RenderFm(const FmSettings& settings);

}  // namespace soundgen
