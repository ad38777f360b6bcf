// The state behaviour on the wizard's attack state: entering and leaving it change nothing.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

/// Named by the wizard's animator graph on its attack state; its hooks are deliberately empty.
class WizardAttackSMB : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state) override;
};

}  // namespace game
