// Source-filter voice rendering.
#include "synth/Voice.h"

#include "synth/Filter.h"
#include "synth/Noise.h"
#include "synth/Oscillator.h"

namespace soundgen {

namespace {

// A hoarse cry is noise through the same throat; this keeps its loudness near that of the buzz.
constexpr double kBreathLevel = 1.6;

// The larynx's buzz: a sawtooth, thickened by an octave-down buzz and a flutter when rough.
class VoiceSource {
public:
    // The derived seeds give the two wanders different random sequences from the breath noise: for
    // seed 1, breath uses 1, pitch 4 and flutter 5.
    explicit VoiceSource(const VoiceSettings& voice)
        : settings(voice), pitchWander(voice.seed * 3 + 1, 9.0), flutterWander(voice.seed * 3 + 2, 6.0) {}

    double Next(double t) {
        const double vibrato = settings.vibratoDepth * Sine(settings.vibratoHz * t);
        const double hz = settings.pitch.At(t) * (1.0 + vibrato + settings.jitter * pitchWander.Next());
        const double buzz = Saw(main.Advance(hz), main.Increment());
        const double sub = Saw(octaveDown.Advance(hz * 0.5), octaveDown.Increment());
        // The flutter rate itself drifts by up to 35 percent, so a setting of 30 Hz moves between
        // 19.5 and 40.5 Hz.
        const double flutterHz = settings.roughnessHz * (1.0 + 0.35 * flutterWander.Next());
        const double flutter = 0.5 + 0.5 * Sine(flutterPhase.Advance(flutterHz));
        const double r = settings.roughness;
        // At roughness 0 this is the plain buzz. At 1 the octave-down saw joins at 0.7 and the
        // level swings between 0.2 and 1.
        return (buzz + 0.7 * r * sub) * (1.0 - 0.8 * r * flutter);
    }

private:
    // Held by reference, so the settings must outlive this object; RenderVoice keeps its source
    // local for that reason.
    const VoiceSettings& settings;
    Wander pitchWander;
    Wander flutterWander;
    Phase main;
    Phase octaveDown;
    Phase flutterPhase;
};

}  // namespace

Samples RenderVoice(const VoiceSettings& settings) {
    Samples out(SampleCount(settings.seconds));
    VoiceSource source(settings);
    Noise breathNoise(settings.seed);
    std::vector<Biquad> throat;
    // One filter per formant, in the same order, because the loop below pairs them by index. With
    // no formants the result is silence.
    for (const Formant& f : settings.formants) throat.emplace_back(FilterType::BandPass, f.hz, f.q);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double breath = settings.breath.At(t);
        // A crossfade from buzz to noise: breath 0.25 mixes 0.75 of the buzz with 0.4 of white
        // noise. Both sources advance on every sample, even when their share is zero.
        const double excitation =
            (1.0 - breath) * source.Next(t) + breath * kBreathLevel * breathNoise.White();
        const double shift = settings.formantShift.At(t);
        double shaped = 0.0;
        for (std::size_t k = 0; k < throat.size(); ++k) {
            const Formant& f = settings.formants[k];
            // The shift multiplies the formant's base frequency afresh for each sample, so it does
            // not build up over time.
            throat[k].Retune(f.hz * shift, f.q);
            // The filters run side by side on the same excitation and their outputs are summed, so
            // each gain sets the level of its own resonance.
            shaped += f.gain * throat[k].Process(excitation);
        }
        out[i] = static_cast<float>(settings.loudness.At(t) * shaped);
    }
    return out;
}

}  // namespace soundgen
