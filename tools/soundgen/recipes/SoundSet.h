// The game's sound set: every clip by file name, how it is made and how it is finished.
#pragma once

#include "synth/Signal.h"

#include <span>
#include <string_view>

namespace soundgen {

/// How a clip is played, which decides how its ends are treated.
enum class ClipKind {
    OneShot,  ///< played once: faded in and out so neither end clicks
    Loop,     ///< played round and round: its end runs straight into its start
};

/// One clip of the set.
struct Recipe {
    std::string_view name;  ///< file stem, exactly as the game asks for it
    ClipKind kind = ClipKind::OneShot;
    Samples (*render)() = nullptr;  ///< the raw sound, before levels and fades
};

/// Peak level of every finished clip, dB below full scale.
inline constexpr double kPeakDbfs = -1.0;

/// Every clip the game plays, in a fixed order.
std::span<const Recipe> SoundSet();

/// Renders the clip and finishes it: one-shots faded at both ends, everything normalised to kPeakDbfs.
Samples RenderFinished(const Recipe& recipe);

}  // namespace soundgen
