// The clip player: plays a model's clips by name, with cross-fades, per-clip speed and wrap modes.
#pragma once

#include "engine/anim/ClipSet.h"
#include "engine/anim/ClipState.h"
#include "engine/anim/PlayingClip.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Reflect.h"

#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Plays the clips of its model (assets/models/`model`.json, plus any listed in `clips`). Time
/// advances with scaled frame time × each clip's speed, after Update (AnimationSystem). The clips
/// are read on first use, so other components may call it from their Awake. Disabling or removing
/// the component stops every clip. A clip name the model lacks gives one warning line per name and
/// is otherwise ignored. The renderer reads `states()` or `AppendPlaying`.
class alignas(64) Animation : public Behaviour {
public:
    Animation() = default;
    /// Copies the configuration; the copy starts with nothing playing.
    Animation(const Animation& other);

    void OnEnable() override;
    void OnDisable() override;

    /// Stops every other clip and plays this one at full weight. A clip that is already playing goes
    /// on from where it is; a stopped one starts at time 0. False for an unknown name.
    bool Play(const std::string& name);
    /// Fades this clip in and every other playing clip out over `fade` seconds of scaled time; the
    /// others stop when their fade ends. The clip counts as playing at once. False for an unknown name.
    bool CrossFade(const std::string& name, float fade = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    /// Whether the named clip is playing (fading out counts; unknown names are simply false).
    bool IsPlaying(const std::string& name) const;
    /// Whether any clip is playing.
    bool isPlaying() const;

    /// The named clip's state, or nullptr (with a warning line the first time) for an unknown name.
    ClipState* State(const std::string& name);
    ClipState* operator[](const std::string& name) { return State(name); }
    void SetSpeed(const std::string& name, float speed);
    /// The named clip's speed; 1 for an unknown name.
    float GetSpeed(const std::string& name) const;

    /// Every clip of the player, in model order then the inline ones; writable speed and wrap mode.
    std::span<ClipState> states();
    /// The same, read-only; empty until the player is first used.
    std::span<const ClipState> states() const { return states_; }
    /// Appends the clips that are playing with a weight above 0.
    void AppendPlaying(std::vector<PlayingClip>& out) const;

    /// Moves every playing clip on by `dt` seconds of scaled time (called by AnimationSystem).
    void Advance(float dt);
    /// Asks for the memory Advance reads, `turns` visits ahead of it: the player's own line from 8 on,
    /// its first playing clip nearer (once the player is here). Inline: it runs thrice per player.
    void PrefetchForAdvance(size_t turns) const {
        if (turns >= 8) {
            Prefetch(&firstPlaying_);
        } else if (firstPlaying_) {
            Prefetch(firstPlaying_);
        }
    }

    static void Reflect(TypeBuilder<Animation>& t);

private:
    // The states that are playing, chained through the states and in no order: a herd's players each
    // hold many clips and play one or two, so the per-frame step and Play walk these instead of every
    // state. First of the player's fields, so that the step reads one line of the player.
    ClipState* firstPlaying_ = nullptr;

public:
    /// Stem of the model file whose "clips" this player plays, e.g. "Owl"; empty for none.
    std::string model;
    /// Extra clips (a clip named like a model clip replaces it). Mostly for tests.
    std::vector<ClipDefinition> clips;
    /// Applied to clips started afterwards; Default leaves each clip its own mode. Default Default.
    WrapMode wrapMode = WrapMode::Default;
    /// Clip played whenever the component is enabled, if `playAutomatically`; empty for none.
    std::string clip;
    /// Whether `clip` plays on enable. Default true.
    bool playAutomatically = true;

private:
    void EnsureLoaded();
    /// Loads the clips if need be; nullptr with the unknown-clip warning.
    ClipState* Lookup(const std::string& name);
    void StartClip(ClipState& state);
    void Halt(ClipState& state);
    static void FadeTo(ClipState& state, float target, float length);

    // Built on first use from the model and the inline clips; queries before that see no clips. Never
    // resized after that, so the playing chain may point into it.
    std::vector<ClipState> states_;
    bool loaded_ = false;
    std::set<std::string> warned_;
};

}  // namespace engine
