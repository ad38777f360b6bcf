// The clip player: starting, fading, wrapping and stopping clips.
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipSetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Fades end within this much of their length, so float sums of frame times land on the frame they should.
constexpr float kFadeSlack = 1e-4f;

/// The named clip (const or not, like the list), or nullptr.
template <class States>
auto FindClip(States& states, const std::string& name) -> decltype(&states.front()) {
    for (auto& state : states) {
        if (state.name() == name) return &state;
    }
    return nullptr;
}

}  // namespace

// Lists the configuration by hand, so a new public setting must be added here too. The clip
// states, the playing chain and the warned names are left at their defaults; a copied chain would
// point into the other player's states.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      model(other.model),
      clips(other.clips),
      wrapMode(other.wrapMode),
      clip(other.clip),
      playAutomatically(other.playAutomatically) {}

void Animation::OnEnable() {
    object().world()->GetSystem<AnimationSystem>().Add(*this);
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
    Stop();
    // FindSystem may give null, unlike the GetSystem call in OnEnable, so there is nothing to
    // leave when the world has no such system.
    if (auto* system = object().world()->FindSystem<AnimationSystem>()) system->Remove(*this);
}

void Animation::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work, so a player whose model yields no clips does not load again on every
    // call.
    loaded_ = true;
    std::vector<ClipDefinition> all;
    if (!model.empty()) all = ClipSets::ForModel(model).clips;
    for (const ClipDefinition& extra : clips) {
        // A clip of the same name is replaced in its place and others go to the end: Idle, Run
        // from the model with Run, Jump inline gives Idle, the inline Run, Jump.
        auto same = std::find_if(all.begin(), all.end(),
                                 [&](const ClipDefinition& c) { return c.name == extra.name; });
        if (same != all.end()) {
            *same = extra;
        } else {
            all.push_back(extra);
        }
    }
    states_.reserve(all.size());
    for (const ClipDefinition& definition : all) states_.emplace_back(definition);
}

ClipState* Animation::Lookup(const std::string& name) {
    EnsureLoaded();
    ClipState* state = FindClip(states_, name);
    // Game code asks for clips every frame; one line per missing name is enough.
    if (!state && warned_.insert(name).second) {
        Log::Warning("Animation on " + object().Path() + " (model \"" + model + "\") has no clip \"" + name +
                     "\"");
    }
    return state;
}

void Animation::StartClip(ClipState& state) {
    // The player's mode wins, then the clip's own, then Once. This comes before the early return
    // below, so replaying a running clip updates its wrap mode but keeps its time.
    WrapMode mode = wrapMode != WrapMode::Default ? wrapMode : state.clipWrap();
    state.startedWrap_ = mode == WrapMode::Default ? WrapMode::Once : mode;
    if (state.playing_) return;
    state.playing_ = true;
    // A clip with negative speed starts at its end: with length 2 and speed -1 it runs from 2 down
    // to 0.
    state.time_ = state.speed < 0 ? state.length() : 0.0f;
    state.nextPlaying_ = firstPlaying_;
    firstPlaying_ = &state;
}

void Animation::Halt(ClipState& state) {
    if (state.playing_) {
        // Walks the links rather than the states, so removing the first clip needs no special
        // case. The walk has no null check: playing_ must be true exactly for the states in the
        // chain.
        ClipState** link = &firstPlaying_;
        while (*link != &state) link = &(*link)->nextPlaying_;
        *link = state.nextPlaying_;
        state.nextPlaying_ = nullptr;
    }
    state.playing_ = false;
    state.fading_ = false;
    state.time_ = 0.0f;
    state.weight_ = 0.0f;
}

void Animation::FadeTo(ClipState& state, float target, float length) {
    state.fading_ = true;
    // Starting from the present weight avoids a jump when a fade is reversed: a clip at 0.4
    // continues from 0.4.
    state.fadeFrom_ = state.weight_;
    state.fadeTo_ = target;
    state.fadeElapsed_ = 0.0f;
    state.fadeLength_ = length;
}

bool Animation::Play(const std::string& name) {
    ClipState* target = Lookup(name);
    if (!target) return false;
    // A state that is not playing is already at rest (Halt is the only way out of playing).
    for (ClipState* state = firstPlaying_; state;) {
        // Read before Halt, which clears the link.
        ClipState* next = state->nextPlaying_;
        if (state != target) Halt(*state);
        state = next;
    }
    StartClip(*target);
    // Drops any fade still running; a fade-out left active would pull the weight down again and
    // halt the clip in Advance.
    target->fading_ = false;
    target->weight_ = 1.0f;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fade) {
    // Written as a negation so that NaN also falls back to Play. The fades started below therefore
    // have a positive length, which Advance divides by.
    if (!(fade > 0.0f)) return Play(name);
    ClipState* target = Lookup(name);
    if (!target) return false;
    // Nothing is halted in this walk, so the links stay intact; the faded clips leave the chain
    // later, in Advance.
    for (ClipState* state = firstPlaying_; state; state = state->nextPlaying_) {
        if (state == target) continue;
        // A fade already heading to 0 keeps its own pace; restarting it would stretch it.
        if (!(state->fading_ && state->fadeTo_ == 0.0f)) FadeTo(*state, 0.0f, fade);
    }
    StartClip(*target);
    // StartClip leaves the weight alone, so a stopped clip fades in from the 0 it rests at. A clip
    // already on its way to 1 keeps its pace, so calling CrossFade every frame does not hold it
    // back.
    if (target->weight_ < 1.0f && !(target->fading_ && target->fadeTo_ == 1.0f)) FadeTo(*target, 1.0f, fade);
    return true;
}

void Animation::Stop() {
    while (firstPlaying_) Halt(*firstPlaying_);
}

void Animation::Stop(const std::string& name) {
    if (ClipState* state = Lookup(name)) Halt(*state);
}

bool Animation::IsPlaying(const std::string& name) const {
    // Searches without Lookup, so this query neither loads the clips nor warns.
    const ClipState* state = FindClip(states_, name);
    return state && state->playing_;
}

bool Animation::isPlaying() const {
    return firstPlaying_ != nullptr;
}

ClipState* Animation::State(const std::string& name) {
    return Lookup(name);
}

void Animation::SetSpeed(const std::string& name, float speed) {
    if (ClipState* state = Lookup(name)) state->speed = speed;
}

float Animation::GetSpeed(const std::string& name) const {
    const ClipState* state = FindClip(states_, name);
    return state ? state->speed : 1.0f;
}

std::span<ClipState> Animation::states() {
    EnsureLoaded();
    return states_;
}

void Animation::AppendPlaying(std::vector<PlayingClip>& out) const {
    // Walks all states instead of the chain, so the output follows clip order rather than the
    // order of starting. A clip just started by CrossFade has weight 0 and is left out until
    // Advance raises it.
    for (const ClipState& state : states_) {
        if (state.playing_ && state.weight_ > 0.0f) {
            out.push_back({state.name(), state.time_, state.normalizedTime(), state.weight_});
        }
    }
}

void Animation::Advance(float dt) {
    for (ClipState* next = firstPlaying_; next;) {
        ClipState& state = *next;
        // Taken first: a clip halted here leaves the chain.
        next = state.nextPlaying_;
        const float length = state.length();
        state.time_ += dt * state.speed;
        switch (state.EffectiveWrap()) {
            case WrapMode::Loop:
                // Mostly still inside the clip, where fmod would return the time unchanged.
                if (state.time_ >= length || state.time_ < 0.0f) {
                    // fmod keeps the sign of the time, hence the correction below. With length 2,
                    // a time of 5 becomes 1, and -0.5 becomes 1.5.
                    state.time_ = std::fmod(state.time_, length);
                    if (state.time_ < 0.0f) state.time_ += length;
                }
                break;
            case WrapMode::ClampForever:
                // The clip holds its end pose and still counts as playing until something halts
                // it.
                state.time_ = std::clamp(state.time_, 0.0f, length);
                break;
            default:
                // Time below 0 is the end of a clip played backwards. After Halt the fade step is
                // skipped, as it would write a weight to a stopped clip.
                if (state.time_ >= length || state.time_ < 0.0f) {
                    Halt(state);
                    continue;
                }
                break;
        }
        if (!state.fading_) continue;
        // Fades run on dt without the clip's speed, so a clip at speed 0 still fades.
        state.fadeElapsed_ += dt;
        if (state.fadeElapsed_ >= state.fadeLength_ - kFadeSlack) {
            state.fading_ = false;
            state.weight_ = state.fadeTo_;
            if (state.weight_ <= 0.0f) Halt(state);
        } else {
            const float k = state.fadeElapsed_ / state.fadeLength_;
            state.weight_ = state.fadeFrom_ + (state.fadeTo_ - state.fadeFrom_) * k;
        }
    }
}

void Animation::Reflect(TypeBuilder<Animation>& t) {
    t.Field("model", &Animation::model)
        .Field("clips", &Animation::clips)
        .Field("wrapMode", &Animation::wrapMode);
    t.Field("clip", &Animation::clip).Field("playAutomatically", &Animation::playAutomatically);
}

QUEN_REGISTER(Animation, Behaviour);

}  // namespace engine
