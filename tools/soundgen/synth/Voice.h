// Animal and human voices: a buzzing or breathy source shaped by formant band-passes.
#pragma once

#include "synth/Envelope.h"
#include "synth/Signal.h"

#include <cstdint>
#include <vector>

namespace soundgen {

/// One resonance of a throat and mouth.
struct Formant {
    double hz = 500.0;  ///< centre, Hz
    double q = 5.0;     ///< resonance; higher is narrower
    double gain = 1.0;  ///< level of this resonance
};

/// Everything that makes one cry: its pitch line, its vowel and how rough or breathy it is.
struct VoiceSettings {
    double seconds = 1.0;           ///< length, seconds
    Envelope pitch{220.0};          ///< fundamental over time, Hz
    Envelope loudness{1.0};         ///< loudness over time, 0..1
    std::vector<Formant> formants;  ///< the vowel
    Envelope formantShift{1.0};     ///< multiplies every formant over time (mouth opening, closing)
    double vibratoHz = 0.0;         ///< regular pitch wobble rate, Hz
    double vibratoDepth = 0.0;      ///< regular pitch wobble, fraction of the pitch
    double jitter = 0.0;            ///< irregular pitch wander, fraction of the pitch
    Envelope breath{0.0};           ///< share of noise in the source over time, 0..1 (hoarseness)
    double roughness = 0.0;         ///< 0..1: subharmonic and fluttering amplitude (growl, roar)
    double roughnessHz = 30.0;      ///< flutter rate of the roughness, Hz
    std::uint64_t seed = 1;         ///< seed of breath, jitter and flutter
};

/// Renders the cry.
Samples RenderVoice(const VoiceSettings& settings);

}  // namespace soundgen
