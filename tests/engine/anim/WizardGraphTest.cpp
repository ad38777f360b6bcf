// The wizard's animator graph (assets/anim/Wizard.json) driven the way the wizard drives it.
#include "tests/common/SceneFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Animator;

// Drives the wizard's graph by setting its parameters, stepping time and checking which state it
// has reached. Animation events are observed through a probe component on the same object, which
// adds to this counter when its method is called. The counter is static, so it survives from one
// test to the next, and the setup clears it before loading the scene.
int& Strikes() {
    static int strikes = 0;
    return strikes;
}

/// Stands in for the wizard's event relay on its model.
class StrikeProbe : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<StrikeProbe>& t) {
        // Registers the method under a name, which lets an event find it without knowing the C++
        // type.
        t.Method("AE_Attack", &StrikeProbe::AE_Attack);
    }
    void AE_Attack() { ++Strikes(); }
};
// Registration is what lets the scene text in SetUp create the probe by writing its type name.
QUEN_REGISTER(StrikeProbe, engine::Behaviour);

/// Stands in for the game's attack-state behaviour, whose hooks do nothing.
class WizardAttackSMB : public engine::StateMachineBehaviour {};
QUEN_REGISTER_STATE_BEHAVIOUR(WizardAttackSMB);

class WizardGraphTest : public SceneFixture {
protected:
    void SetUp() override {
        Strikes() = 0;
        ASSERT_TRUE(Load(R"({"objects": [{"name": "Wizard", "components": [
          {"type": "Animator", "graph": "Wizard"}, {"type": "StrikeProbe"}]}]})"));
        anim = Find("Wizard")->GetComponent<Animator>();
    }
    // Time advances in frames of 0.05 s, so Step(0.05f) is one frame and Step(0.1f) two. A
    // parameter change needs at least one step before the state is checked.
    void Step(float seconds) { Simulate(seconds, 0.05f); }

    Animator* anim = nullptr;
};

TEST_F(WizardGraphTest, LoadsWithoutWarnings) {
    ASSERT_NE(anim->graphData(), nullptr);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    Step(0.1f);
    // Any line in the log, whatever its level, fails the test and is shown as the failure text.
    for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line.text;
}

TEST_F(WizardGraphTest, StrollsWhenWalkIsSetAndStandsWhenItIsCleared) {
    anim->SetBool("Walk", true);
    Step(0.1f);
    EXPECT_TRUE(anim->IsInState("Walk"));
    anim->SetBool("Walk", false);
    Step(0.1f);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(WizardGraphTest, AttacksInRangeWithoutAnEventOfItsOwn) {
    anim->SetBool("Agrro", true);
    anim->SetBool("AttackRange", true);
    Step(0.05f);
    ASSERT_TRUE(anim->IsInState("Attack"));
    // The strike is the wizard's own work; only the cast's animation hurts through the event.
    Step(2.5f);
    // The attack state has run for 2.5 s by now, and the probe must not have been called.
    EXPECT_EQ(Strikes(), 0);
    anim->SetBool("AttackRange", false);
    Step(0.1f);
    EXPECT_TRUE(anim->IsInState("Walk")) << "an angry wizard out of range closes in";
}

TEST_F(WizardGraphTest, ACastStrikesOnceAndReturnsToTheFight) {
    anim->SetBool("Agrro", true);
    anim->SetBool("AttackRange", true);
    // The wizard has to be in the fight before the trigger is set, because the cast is expected to
    // return to Attack.
    Step(0.05f);
    anim->SetTrigger("CastEnable");
    Step(0.05f);
    ASSERT_TRUE(anim->IsInState("Cast"));
    Step(1.0f);
    EXPECT_EQ(Strikes(), 1);
    // With this step the cast has had 1.65 s since its trigger: the strike falls within the first
    // 1.05 s and the return to Attack within the rest.
    Step(0.6f);
    EXPECT_TRUE(anim->IsInState("Attack"));
}

TEST_F(WizardGraphTest, DeathComesFromAnyStateAndHasNoWayOut) {
    anim->SetBool("Agrro", true);
    anim->SetBool("AttackRange", true);
    Step(0.2f);
    anim->SetTrigger("Death");
    Step(0.05f);
    EXPECT_TRUE(anim->IsInState("Death"));
    // Both parameters move the wizard out of other states in the tests above, the trigger from
    // Attack and the flag from Idle. Neither may move him out of Death.
    anim->SetTrigger("CastEnable");
    anim->SetBool("Walk", true);
    Step(3.0f);
    EXPECT_TRUE(anim->IsInState("Death"));
    // Three seconds on, the time still reads exactly 1, so the death clip holds its end and does
    // not wrap or run past it.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
}

}  // namespace
}  // namespace quentest
