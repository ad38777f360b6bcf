// Voices of the owl, the eagles, the villagers and the ground animals, with the hits and bites around them.
#include "recipes/Elements.h"
#include "recipes/RecipeFunctions.h"
#include "synth/Voice.h"

#include <algorithm>
#include <vector>

namespace soundgen::recipes {

namespace {

// Throats by size. Bigger animals have longer vocal tracts and so lower resonances.
const std::vector<Formant> kOwlThroat{{2600.0, 3.0, 1.0}, {4200.0, 3.0, 0.9}, {6800.0, 3.0, 0.6}};
const std::vector<Formant> kRaptorThroat{{2900.0, 4.0, 1.0}, {4800.0, 4.0, 0.6}, {7200.0, 5.0, 0.25}};
// These tables are filled during static initialisation, so no recipe here may be rendered from a
// static initialiser in another source file.
const std::vector<Formant> kSmallThroat{{2600.0, 3.0, 1.0}, {4600.0, 4.0, 0.5}};
const std::vector<Formant> kManThroat{
    {520.0, 6.0, 1.0}, {900.0, 8.0, 0.6}, {2400.0, 10.0, 0.25}, {3300.0, 10.0, 0.15}};
// Shared by the pig's grunt, the wolf and both big animal sounds, so a change here alters all
// four.
const std::vector<Formant> kBeastThroat{
    {430.0, 4.0, 1.0}, {880.0, 5.0, 0.7}, {1900.0, 6.0, 0.4}, {3000.0, 6.0, 0.2}};
const std::vector<Formant> kHorseThroat{{900.0, 4.0, 1.0}, {1700.0, 5.0, 0.6}, {2800.0, 6.0, 0.3}};
const std::vector<Formant> kPigThroat{{1200.0, 5.0, 1.0}, {2400.0, 6.0, 0.6}, {3600.0, 6.0, 0.3}};
const std::vector<Formant> kGoatThroat{{600.0, 5.0, 1.0}, {1800.0, 6.0, 0.7}, {2600.0, 7.0, 0.4}};

// Loudness of a cry of `seconds`: a quick onset, a sustain that sags to `sustain`, then a fall to
// silence over the last `release` share of it.
Envelope CryLoudness(double seconds, double sustain, double release) {
    // The onset is fixed at 0.035 s whatever the length, while the release scales with it. For
    // 0.28 s with a release of 0.35, the sag ends at 0.182 s and the fall takes the remaining
    // 0.098 s. The points stay in time order only while seconds * (1 - release) is above 0.035;
    // the tightest call here, 0.17 s with a release of 0.6, gives 0.068.
    return Envelope{{0.0, 0.0}, {0.035, 1.0}, {seconds * (1.0 - release), sustain}, {seconds, 0.0}};
}

// A whinny: a leap up to a high quavering cry that shakes its way down, scaled to any length.
Samples Whinny(double seconds, std::uint64_t seed) {
    const double s = seconds;
    // Pitch and formant times are shares of the length, so one shape serves both the 0.6 s jump
    // and the 1.5 s attack: the leap to 1000 Hz takes 0.042 s in the first and 0.105 s in the
    // second. Only the loudness onset stays fixed.
    return RenderVoice({.seconds = s,
                        .pitch = Envelope{{0.0, 450.0},
                                          {0.07 * s, 1000.0},
                                          {0.25 * s, 950.0},
                                          {0.75 * s, 550.0},
                                          {0.95 * s, 350.0},
                                          {s, 300.0}},
                        .loudness = CryLoudness(s, 0.6, 0.3),
                        .formants = kHorseThroat,
                        .formantShift = Envelope{{0.0, 0.8}, {0.07 * s, 1.1}, {s, 0.85}},
                        .vibratoHz = 11.0,
                        .vibratoDepth = 0.07,
                        .jitter = 0.02,
                        .breath = Envelope(0.25),
                        .roughness = 0.2,
                        .roughnessHz = 50.0,
                        .seed = seed});
}

// A short high cry of a rabbit-sized animal.
Samples SmallCry(double seconds, const Envelope& pitch, double vibratoDepth, std::uint64_t seed) {
    // The pitch envelope is in plain seconds and is not scaled, so a caller that changes the
    // length must move the pitch points as well. Breath grows from 0.15 to 0.45, so the cry thins
    // out as it fades over its last 60%.
    return RenderVoice({.seconds = seconds,
                        .pitch = pitch,
                        .loudness = CryLoudness(seconds, 0.55, 0.6),
                        .formants = kSmallThroat,
                        .vibratoHz = 9.0,
                        .vibratoDepth = vibratoDepth,
                        .jitter = 0.02,
                        .breath = Envelope{{0.0, 0.15}, {seconds, 0.45}},
                        .seed = seed});
}

// The owl's voice: a hissing scream, mostly breath.
Samples OwlCry(double seconds, const Envelope& pitch, double breath, std::uint64_t seed) {
    // Breath is constant through the cry and set by the caller: 0.75 for the attack, 0.45 for the
    // hit, which lets more of the pitch through. No vibrato is set, so the unsteadiness comes from
    // jitter and roughness.
    return RenderVoice({.seconds = seconds,
                        .pitch = pitch,
                        .loudness = CryLoudness(seconds, 0.85, 0.35),
                        .formants = kOwlThroat,
                        .jitter = 0.04,
                        .breath = Envelope(breath),
                        .roughness = 0.3,
                        .roughnessHz = 60.0,
                        .seed = seed});
}

// A bird of prey's voice: a high whistle gone hoarse.
Samples RaptorCry(double seconds, const Envelope& pitch, double roughness, std::uint64_t seed) {
    // Breath rises over the cry while roughness is held at the caller's value, from 0.3 for the
    // death to 0.5 for the hit. As with the other cries, the pitch points must span the same
    // seconds.
    return RenderVoice({.seconds = seconds,
                        .pitch = pitch,
                        .loudness = CryLoudness(seconds, 0.65, 0.4),
                        .formants = kRaptorThroat,
                        .vibratoHz = 7.0,
                        .vibratoDepth = 0.015,
                        .jitter = 0.02,
                        .breath = Envelope{{0.0, 0.3}, {seconds, 0.55}},
                        .roughness = roughness,
                        .roughnessHz = 75.0,
                        .seed = seed});
}

// A struck body with a cry on top, a little after the impact.
Samples HitWithCry(const ThudSettings& thud, const Samples& cry, double cryAt, double cryLevel) {
    // The buffer must hold whichever part ends later. For the owl's hit the thud lasts 0.25 s but
    // the cry runs from 0.04 to 0.32 s, so the cry decides the length.
    Samples out(std::max(SampleCount(thud.seconds), SampleCount(cryAt) + cry.size()));
    // The thud is brought to a peak of 1.0 first, which makes cryLevel the cry's loudness relative
    // to the blow.
    MixInto(out, AtLevel(Thud(thud), 1.0), 0);
    MixInto(out, AtLevel(cry, cryLevel), SampleCount(cryAt));
    return out;
}

// A bite that closes with the teeth meeting.
Samples WithSnap(Samples cry, double snapAt, double snapHz, std::uint64_t seed) {
    // The snap is matched to the cry's own peak, read before mixing, so it stays as loud as the
    // voice whatever level that was rendered at. The cry's buffer is not lengthened here: it must
    // already reach 0.05 s past snapAt to hold the whole snap.
    MixInto(cry, AtLevel(Snap(snapHz, seed), Peak(cry)), SampleCount(snapAt));
    return cry;
}

}  // namespace

Samples OwlAttack() {
    return OwlCry(0.7, Envelope{{0.0, 1500.0}, {0.1, 1900.0}, {0.7, 1500.0}}, 0.75, 61);
}

Samples OwlHit() {
    // A short falling cry, 1100 down to 780 Hz, kept at 0.55 of the thud so that the blow leads.
    // The thud leaves click unset and so takes the default of 0.4.
    const Samples cry = OwlCry(0.28, Envelope{{0.0, 1100.0}, {0.28, 780.0}}, 0.45, 62);
    return HitWithCry({.seconds = 0.25, .startHz = 150.0, .endHz = 55.0, .clickHz = 1200.0, .seed = 63}, cry,
                      0.04, 0.55);
}

Samples HorseJump() {
    // The whinny waits 0.12 s and stays under half the thud's level, so the push-off is heard
    // first. Its click of 0.6 is sharper than the default 0.4.
    return HitWithCry(
        {.seconds = 0.22, .startHz = 120.0, .endHz = 45.0, .clickHz = 1500.0, .click = 0.6, .seed = 71},
        Whinny(0.6, 72), 0.12, 0.45);
}

Samples HorseAttack() {
    return Whinny(1.5, 73);
}

Samples ManDying() {
    // The loudness is written out because CryLoudness would start within 0.035 s; this groan
    // swells over 0.12 s. Pitch, formants and loudness then sink together while breath grows to
    // 0.5, so the voice fails as it drops.
    return RenderVoice({.seconds = 1.6,
                        .pitch = Envelope{{0.0, 150.0}, {0.15, 165.0}, {0.8, 130.0}, {1.6, 80.0}},
                        .loudness = Envelope{{0.0, 0.0}, {0.12, 1.0}, {0.9, 0.8}, {1.6, 0.0}},
                        .formants = kManThroat,
                        .formantShift = Envelope{{0.0, 1.05}, {1.6, 0.9}},
                        .vibratoHz = 5.0,
                        .vibratoDepth = 0.015,
                        .jitter = 0.03,
                        .breath = Envelope{{0.0, 0.15}, {1.6, 0.5}},
                        .roughness = 0.15,
                        .roughnessHz = 35.0,
                        .seed = 81});
}

Samples SmallAnimalAttack() {
    // The buffer is longer than the 0.17 s cry to leave room for the snap, which starts at 0.2 s,
    // after a gap of 0.03 s, and ends at 0.25 s.
    Samples out(SampleCount(0.38));
    MixInto(out, SmallCry(0.17, Envelope{{0.0, 2400.0}, {0.05, 3200.0}, {0.17, 2600.0}}, 0.0, 91), 0);
    return WithSnap(out, 0.2, 2600.0, 92);
}

Samples SmalAnimalDie() {
    // The pitch falls to less than half its top, 2300 to 1100 Hz, and the vibrato of 0.04 adds a
    // tremble that the attack cry leaves out.
    return SmallCry(1.0, Envelope{{0.0, 2000.0}, {0.1, 2300.0}, {1.0, 1100.0}}, 0.04, 93);
}

Samples PigAttack() {
    // The grunt uses the deeper beast throat and heavy roughness; the squeal below has the pig's
    // own throat and a pitch up to ten times higher.
    const Samples grunt = RenderVoice({.seconds = 0.25,
                                       .pitch = Envelope{{0.0, 120.0}, {0.25, 100.0}},
                                       .loudness = CryLoudness(0.25, 0.7, 0.4),
                                       .formants = kBeastThroat,
                                       .jitter = 0.05,
                                       .breath = Envelope(0.3),
                                       .roughness = 0.8,
                                       .roughnessHz = 40.0,
                                       .seed = 101});
    const Samples squeal =
        RenderVoice({.seconds = 0.6,
                     .pitch = Envelope{{0.0, 700.0}, {0.1, 1100.0}, {0.4, 1200.0}, {0.6, 900.0}},
                     .loudness = CryLoudness(0.6, 0.8, 0.35),
                     .formants = kPigThroat,
                     .jitter = 0.03,
                     .breath = Envelope(0.2),
                     .roughness = 0.35,
                     .roughnessHz = 55.0,
                     .seed = 102});
    Samples out(SampleCount(0.9));
    MixInto(out, AtLevel(grunt, 0.8), 0);
    // The squeal starts exactly where the 0.25 s grunt ends and runs to 0.85 s, inside the 0.9 s
    // buffer. Lengthening the grunt would make them overlap.
    MixInto(out, AtLevel(squeal, 1.0), SampleCount(0.25));
    return out;
}

Samples WolfAttack() {
    // A low growl that opens into a snarl as the lips peel back, then the jaws snap shut.
    const Samples growl = RenderVoice(
        {.seconds = 1.05,
         .pitch = Envelope{{0.0, 90.0}, {0.5, 100.0}, {0.62, 320.0}, {0.85, 260.0}, {1.05, 150.0}},
         .loudness = Envelope{{0.0, 0.0}, {0.1, 0.7}, {0.5, 0.8}, {0.6, 1.0}, {0.95, 0.6}, {1.05, 0.0}},
         .formants = kBeastThroat,
         .formantShift = Envelope{{0.0, 0.9}, {0.5, 0.9}, {0.62, 1.5}, {1.05, 1.2}},
         .jitter = 0.06,
         .breath = Envelope{{0.0, 0.4}, {0.5, 0.4}, {0.6, 0.65}, {1.05, 0.7}},
         .roughness = 0.7,
         .roughnessHz = 30.0,
         .seed = 111});
    // The extra 0.05 s after the growl leaves a short silent tail. The snap lies at 0.9 to 0.95 s,
    // while the snarl is still sounding, so the jaws close on the voice and not after it.
    Samples out(SampleCount(1.1));
    MixInto(out, growl, 0);
    return WithSnap(out, 0.9, 2200.0, 112);
}

Samples BigAnimalAttack() {
    // Full loudness comes at 0.08 s, but the pitch climbs until 0.2 s and the formant shift until
    // 0.25 s, so the roar opens out after it has begun.
    return RenderVoice({.seconds = 1.4,
                        .pitch = Envelope{{0.0, 110.0}, {0.2, 150.0}, {0.8, 130.0}, {1.4, 85.0}},
                        .loudness = Envelope{{0.0, 0.0}, {0.08, 1.0}, {0.9, 0.85}, {1.4, 0.0}},
                        .formants = kBeastThroat,
                        .formantShift = Envelope{{0.0, 0.85}, {0.25, 1.1}, {1.4, 0.9}},
                        .jitter = 0.05,
                        .breath = Envelope(0.35),
                        .roughness = 0.65,
                        .roughnessHz = 28.0,
                        .seed = 121});
}

Samples BigAnimalDei() {
    // Slower and lower than the attack: the pitch halves from 100 to 50 Hz over the last 1.6 s,
    // and the formant shift sinks with it to 0.72 as breath takes over.
    return RenderVoice({.seconds = 1.9,
                        .pitch = Envelope{{0.0, 95.0}, {0.3, 100.0}, {1.9, 50.0}},
                        .loudness = Envelope{{0.0, 0.0}, {0.15, 1.0}, {1.0, 0.7}, {1.9, 0.0}},
                        .formants = kBeastThroat,
                        .formantShift = Envelope{{0.0, 0.9}, {1.9, 0.72}},
                        .jitter = 0.05,
                        .breath = Envelope{{0.0, 0.25}, {1.9, 0.6}},
                        .roughness = 0.5,
                        .roughnessHz = 22.0,
                        .seed = 122});
}

Samples Goat() {
    // "Meh-eh-eh": the mouth opens from a hum, and a slow flutter breaks the bleat into pulses.
    return RenderVoice({.seconds = 0.9,
                        .pitch = Envelope{{0.0, 380.0}, {0.1, 420.0}, {0.9, 340.0}},
                        .loudness = CryLoudness(0.9, 0.8, 0.3),
                        .formants = kGoatThroat,
                        .formantShift = Envelope{{0.0, 0.75}, {0.1, 1.0}, {0.9, 0.95}},
                        .vibratoHz = 7.5,
                        .vibratoDepth = 0.08,
                        .jitter = 0.02,
                        .breath = Envelope(0.2),
                        .roughness = 0.7,
                        .roughnessHz = 7.5,
                        .seed = 131});
}

Samples EagleAttack() {
    // The scream leaps to 3100 Hz in 0.1 s, then falls to about half of that by the end.
    return RaptorCry(1.1, Envelope{{0.0, 2400.0}, {0.1, 3100.0}, {0.4, 2700.0}, {1.1, 1500.0}}, 0.35, 141);
}

Samples EagleHit() {
    const Samples squawk = RaptorCry(0.3, Envelope{{0.0, 1600.0}, {0.08, 2000.0}, {0.3, 1300.0}}, 0.5, 142);
    // The squawk follows the blow by only 0.02 s at 0.9 of its level, so the two are heard almost
    // as one, unlike the horse's jump.
    return HitWithCry({.seconds = 0.18, .startHz = 170.0, .endHz = 70.0, .clickHz = 1800.0, .seed = 143},
                      squawk, 0.02, 0.9);
}

Samples EagleDeath() {
    // After a slight rise the pitch slides from 2700 to 700 Hz over 1.4 s, a longer and deeper
    // fall than the attack's.
    return RaptorCry(1.6, Envelope{{0.0, 2600.0}, {0.2, 2700.0}, {1.6, 700.0}}, 0.3, 144);
}

}  // namespace soundgen::recipes
