// Sound pieces that several recipes are built from: thuds, snaps, whooshes, struck notes.
#pragma once

#include "synth/Additive.h"
#include "synth/Signal.h"

#include <cstdint>
#include <span>

namespace soundgen::recipes {

/// A body landing or being struck: a sine falling in pitch under a short burst of noise.
struct ThudSettings {
    double seconds = 0.25;   ///< length, seconds
    double startHz = 140.0;  ///< pitch at the impact, Hz
    double endHz = 50.0;     ///< pitch at the end, Hz
    double clickHz = 900.0;  ///< centre of the impact's noise, Hz
    double click = 0.4;      ///< level of the noise against the body, 0..1
    std::uint64_t seed = 1;  ///< noise seed
};

/// Renders a thud.
Samples Thud(const ThudSettings& settings);

/// A very short burst of band-limited noise around `hz`: a tooth snap, a crunch grain, a click.
Samples Snap(double hz, std::uint64_t seed);

/// Air pushed past a moving edge: noise whose band rises from `lowHz` to `highHz` and back as the
/// loudness swells and falls over `seconds`.
Samples Whoosh(double seconds, double lowHz, double highHz, std::uint64_t seed);

/// One struck note at `hz` that rings for `seconds`.
Samples StruckNote(double hz, std::span<const Partial> partials, double seconds);

/// `samples` rescaled so that its peak is `peak` (linear), so parts can be mixed at known levels.
Samples AtLevel(Samples samples, double peak);

}  // namespace soundgen::recipes
