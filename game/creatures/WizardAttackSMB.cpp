// WizardAttackSMB: registered for the wizard's graph; nothing happens on entering or leaving the state.
#include "game/creatures/WizardAttackSMB.h"

namespace game {

void WizardAttackSMB::OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorState& /*state*/) {}

void WizardAttackSMB::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorState& /*state*/) {}

QUEN_REGISTER_STATE_BEHAVIOUR(WizardAttackSMB);

}  // namespace game
