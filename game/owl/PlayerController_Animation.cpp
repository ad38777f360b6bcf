// PlayerController: the jump, eating and attack timers, and the model's clip by motion state.
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Sounder.h"
#include "game/owl/PlayerController.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kSlow = "Owl_Flying_Wing_Beat_Slow";
constexpr const char* kFast = "Owl_Flying_Wing_Beat_Fast_Wing";
constexpr const char* kLanding = "Owl_Flying_Landing";
constexpr const char* kGlide = "Owl_Flying_Glide";

void SetEverySpeed(engine::Animation& anim, float speed) {
    for (engine::ClipState& clip : anim.states()) clip.speed = speed;
}

}  // namespace

// Runs the timers before choosing a clip, so an attack in progress overrides whatever state
// movement wrote. isJump is cleared on every call, so a jump shows in it only until the next one.
void PlayerController::AnimUpdate() {
    const float dt = engine::Time::deltaTime();
    jumpf -= dt;
    isJump = false;
    // Falls by 16 a second, so a value of 8 is gone after half a second. It stops at exactly 0
    // because movement and attacks test it against 0.
    eatf = std::max(eatf - 16 * dt, 0.0f);
    attackf -= dt;
    // Ends at exactly 0 for the same tests. Until then state 4 is forced on each call: an
    // attacktimer of 0.5 holds it for about half a second.
    if (attackf < 0) {
        attackf = 0;
    } else {
        animstate = 4;
    }

    engine::Animation* clips = anim.get();
    // Undoes the speed set for the previous frame's state; otherwise the factor 10 of state 1
    // would carry over into slow flight.
    if (clips) SetEverySpeed(*clips, 1);
    // Timers still run for a dead owl, but no state below can start a clip or sound.
    if (healthCurrent <= 0) {
        if (animstate == 12 && clips) clips->Play(kGlide);
        return;
    }
    switch (animstate) {
        case 0:
            if (!clips) break;
            clips->CrossFade(kSlow);
            if (!clips->IsPlaying(kSlow) && !stayAnims.empty()) {
                clips->CrossFade(stayAnims[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(stayAnims.size())))]);
            }
            break;
        case 1:
            if (!clips) break;
            clips->CrossFade(kFast);
            SetEverySpeed(*clips, 10);
            break;
        case 2:
            if (clips) clips->CrossFade(kSlow);
            break;
        case 3:
            if (!clips) break;
            clips->CrossFade(kSlow);
            SetEverySpeed(*clips, 1.3f);
            break;
        case 4:
            if (clips) {
                clips->CrossFade(kLanding);
                SetEverySpeed(*clips, 2);
            }
            // One bite, one sound: the clip is not restarted while it still plays.
            if (attackf > 0 && !(Sounder::Instance && Sounder::Instance->IsPlaying("owl_attack"))) {
                SoundPlay("owl_attack");
            }
            break;
        case 5:
        case 7:
        case 9:
            if (clips) clips->Play(kSlow);
            break;
        case 6:
            if (clips) clips->CrossFade(kSlow);
            SoundPlay("owl_attack");
            break;
        // State 8, set by PlayerRun, has no case: the current clip goes on at speed 1.
        default:
            break;
    }
}

}  // namespace game
