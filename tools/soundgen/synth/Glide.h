// A sine whose pitch and loudness follow envelopes: thud bodies, bird chirps, bubbles, clicks.
#pragma once

#include "synth/Envelope.h"
#include "synth/Signal.h"

namespace soundgen {

/// Renders `seconds` of a sine at `pitch` Hz with loudness `amplitude` (0..1).
Samples RenderGlide(const Envelope& pitch, const Envelope& amplitude, double seconds);

}  // namespace soundgen
