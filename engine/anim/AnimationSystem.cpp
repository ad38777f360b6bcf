// The per-frame step of clip players and animators.
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::AfterUpdate() {
    const float dt = Time::deltaTime();
    // At zero scaled time the animators are skipped too, so no transition is taken and triggers
    // stay set. Otherwise all clip players advance first, then the animators.
    if (dt <= 0.0f) return;
    players_.ForEach([dt](Animation& player) { player.Advance(dt); },
                     [](const Animation& player, size_t turns) { player.PrefetchForAdvance(turns); });
    animators_.ForEach([dt](Animator& animator) { animator.Advance(dt); });
}

}  // namespace engine
