// Interface and reward sounds: the event chime, the coin jingle, the button click, the mission fanfare.
#include "recipes/Elements.h"
#include "recipes/RecipeFunctions.h"
#include "synth/Fm.h"
#include "synth/Glide.h"
#include "synth/Noise.h"

#include <array>

namespace soundgen::recipes {

namespace {

// A glockenspiel bar: the overtones of a free bar, not of a string, which is what makes it a chime.
constexpr std::array<Partial, 4> kBar{{
    {1.0, 1.0, 0.45},
    {2.76, 0.45, 0.16},
    {5.40, 0.22, 0.08},
    {8.93, 0.10, 0.04},
}};

// A small thick disc: closely spaced inharmonic modes that die fast, so many of them read as coins.
constexpr std::array<Partial, 5> kCoin{{
    {1.0, 1.0, 0.11},
    {1.52, 0.7, 0.09},
    {2.31, 0.5, 0.06},
    {3.13, 0.35, 0.05},
    {4.40, 0.2, 0.035},
}};

// A brass-like FM note: the brightness swells with the breath and settles a little once sounding.
Samples BrassNote(double hz, double seconds) {
    const double s = seconds;
    const FmSettings note{
        .seconds = s,
        .pitch = Envelope(hz),
        .ratio = 1.0,
        .index = Envelope{{0.0, 0.3}, {0.04, 3.0}, {0.15, 2.0}, {s, 1.2}},
        .amplitude = Envelope{{0.0, 0.0}, {0.025, 1.0}, {0.12, 0.75}, {s - 0.12, 0.6}, {s, 0.0}},
        .vibratoHz = 5.5,
        .vibratoDepth = 0.004};
    return RenderFm(note);
}

}  // namespace

Samples Event() {
    // Two bars a fifth apart, struck in quick succession, as a notification chime.
    Samples out(SampleCount(0.9));
    MixInto(out, StruckNote(1318.5, kBar, 0.8), 0, 0.8f);
    MixInto(out, StruckNote(1975.5, kBar, 0.8), SampleCount(0.09));
    return out;
}

Samples GetGoins() {
    Samples out(SampleCount(1.0));
    Noise random(11);
    constexpr int kClinks = 16;
    for (int k = 0; k < kClinks; ++k) {
        // Clinks crowd together at the start, as when a handful of coins is dropped and settles.
        const double u = random.Uniform(0.0, 1.0);
        const double at = 0.7 * u * u;
        const double hz = random.Uniform(2000.0, 3600.0);
        const auto gain = static_cast<float>(random.Uniform(0.35, 1.0) * (1.0 - 0.5 * u));
        MixInto(out, StruckNote(hz, kCoin, 0.45), SampleCount(at), gain);
        MixInto(out, AtLevel(Snap(6500.0, 100 + k), 0.25), SampleCount(at), gain);
    }
    return out;
}

Samples BtnDown() {
    Samples out = RenderGlide(Envelope{{0.0, 1900.0}, {0.02, 1300.0}},
                              Envelope{{0.0, 0.0}, {0.001, 1.0}, {0.012, 0.25}, {0.03, 0.0}}, 0.07);
    MixInto(out, AtLevel(Snap(3800.0, 21), 0.6), 0);
    return out;
}

Samples SoundMissionActive() {
    // C major rising: three short notes and a held top note, each left ringing under the next.
    constexpr std::array<double, 4> kNotes{523.25, 659.26, 783.99, 1046.5};
    constexpr double kStep = 0.13;
    Samples out(SampleCount(1.45));
    for (std::size_t k = 0; k < kNotes.size(); ++k) {
        const bool last = k + 1 == kNotes.size();
        const double at = kStep * static_cast<double>(k);
        MixInto(out, BrassNote(kNotes[k], last ? 1.45 - at : 0.4), SampleCount(at), last ? 1.0f : 0.7f);
    }
    // An octave below the top note fills the final chord out.
    MixInto(out, BrassNote(kNotes.back() / 2.0, 1.45 - 3 * kStep), SampleCount(3 * kStep), 0.45f);
    return out;
}

}  // namespace soundgen::recipes
