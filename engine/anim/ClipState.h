// The playback state of one clip of a clip player: speed and wrap mode to write, time and weight to read.
#pragma once

#include "engine/anim/ClipSet.h"

#include <string>

namespace engine {

class Animation;

/// One clip of an Animation. Game code writes `speed` and `wrapMode`; the player owns the rest.
/// Everything the per-frame step reads, the clip's length and wrap included, lies in the first cache line.
class alignas(64) ClipState {
public:
    explicit ClipState(const ClipDefinition& definition)
        : startedWrap_(definition.wrap), definition_(definition) {}

    const std::string& name() const { return definition_.name; }
    /// Seconds at speed 1.
    float length() const { return definition_.length; }
    /// The mode written in the model file.
    WrapMode clipWrap() const { return definition_.wrap; }
    /// The mode in force: `wrapMode` if set, else the one the clip was last started with.
    WrapMode EffectiveWrap() const { return wrapMode != WrapMode::Default ? wrapMode : startedWrap_; }
    bool isPlaying() const { return playing_; }
    /// Seconds into the clip, within 0 and its length.
    float time() const { return time_; }
    /// Time divided by length, within 0 and 1.
    float normalizedTime() const { return time_ / definition_.length; }
    float weight() const { return weight_; }
    bool isFading() const { return fading_; }

    /// Playback rate; 1 is the clip's own pace, 2 twice as fast, negative plays backwards. Default 1.
    float speed = 1.0f;
    /// Overrides the player's and the clip's mode while not Default. Default Default.
    WrapMode wrapMode = WrapMode::Default;

private:
    friend class Animation;

    /// The next clip of the same player that is playing; the player keeps its playing clips in this chain.
    ClipState* nextPlaying_ = nullptr;
    WrapMode startedWrap_;
    bool playing_ = false;
    bool fading_ = false;
    float time_ = 0.0f;
    float weight_ = 0.0f;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeLength_ = 0.0f;
    ClipDefinition definition_;
};

}  // namespace engine
