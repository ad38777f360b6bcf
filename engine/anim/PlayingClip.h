// What the renderer needs to pose a model: the clips that are playing, each with its weight and time.
#pragma once

#include <string_view>

namespace engine {

/// One clip as a clip player or an animator reports it. The name points into the player's or the
/// graph's storage and stays valid while they live.
struct PlayingClip {
    std::string_view clip;
    /// Seconds into the clip (within 0 and its length).
    float time = 0.0f;
    /// Time divided by the clip's length, within 0 and 1.
    float normalizedTime = 0.0f;
    /// Blend weight, 0-1; the weights of one player add up to 1 or less.
    float weight = 0.0f;
};

}  // namespace engine
