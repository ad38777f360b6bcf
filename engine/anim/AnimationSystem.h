// Advances every enabled clip player and animator of a world by scaled frame time, after Update.
#pragma once

#include "engine/anim/Roster.h"
#include "engine/core/System.h"

namespace engine {

class Animation;
class Animator;

/// Created on demand by the first clip player or animator of a world. Nothing moves while the time
/// scale is 0.
class AnimationSystem : public System {
public:
    void Add(Animation& player) { players_.Add(player); }
    void Remove(Animation& player) { players_.Remove(player); }
    void Add(Animator& animator) { animators_.Add(animator); }
    void Remove(Animator& animator) { animators_.Remove(animator); }

    void AfterUpdate() override;

private:
    Roster<Animation> players_;
    Roster<Animator> animators_;
};

}  // namespace engine
