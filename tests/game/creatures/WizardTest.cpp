// Wizard: the strike and the cast, the rounding of the strike, death and its count, the wrong level.
#include "tests/game/CreatureFixture.h"

#include "engine/anim/Animator.h"
#include "game/core/FadeRed.h"
#include "game/creatures/Wizard.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using game::Wizard;

/// A wizard at the origin on the ground, with its graph and event relay; `fields` override the quiet
/// defaults (it decides every second, sees 10 units and strikes within 3).
std::string WizardAt(const std::string& fields = "", const std::string& name = "Wizard") {
    return R"({"name": ")" + name + R"(", "tag": "Bot", "components": [
        {"type": "Rigidbody", "isKinematic": true},
        {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.35, "height": 1.9, "center": [0, 0.95, 0]},
        {"type": "Wizard", "levelNumber": 3, "delay": 1, "attack_cd": 0.5, "attack_damage": 2,
         "findRadius": 10, "attackRadius": 3, "speed": 1, "rotationSpeed": 4,
         "anim": {"ref": ")" +
           name + R"(/Mesh", "component": "Animator"}, "anim_events": {"ref": ")" + name +
           R"(/Mesh", "component": "WizardAnimEvents"})" + (fields.empty() ? "" : ", " + fields) + R"(}],
      "children": [{"name": "Mesh", "components": [{"type": "Animator", "graph": "Wizard"},
        {"type": "WizardAnimEvents", "obj": {"ref": ")" +
           name + R"(", "component": "Wizard"}}]}]})";
}

class WizardTest : public CreatureFixture {
protected:
    Wizard& wizard(const std::string& name = "Wizard") { return *Get<Wizard>(name); }
    engine::Animator& graph() { return *Get<engine::Animator>("Wizard/Mesh"); }
    bool Flashing() { return Get<game::FadeRed>("FadeRed")->on; }
};

TEST_F(WizardTest, NextToTheOwlItStrikesEachDecisionAndEachCastHurtsOnceMore) {
    ASSERT_TRUE(LoadWith(WizardAt()));
    MoveOwl({0, 1, 1.5f});
    // First decision at 1 s: a strike (2) and, the cooldown being over, a cast whose event lands 0.75 s
    // later.
    Simulate(1.05f, 0.05f);
    EXPECT_EQ(owl().healthCurrent, 98);
    EXPECT_TRUE(graph().IsInState("Cast"));
    EXPECT_FALSE(Flashing());
    Simulate(0.8f, 0.05f);
    EXPECT_EQ(owl().healthCurrent, 91) << "the cast's event hurts for 7";
    EXPECT_TRUE(Flashing());
    EXPECT_EQ(wizard().attack_timer, 0.1f) << "the cast restarted the cooldown";
    // Second decision: a strike only, the cooldown restarted by the cast being still short of 0.5.
    Simulate(0.2f, 0.05f);
    EXPECT_EQ(owl().healthCurrent, 89);
    // Third: strike and cast again, and the cast hurts once.
    Simulate(1.8f, 0.05f);
    EXPECT_EQ(owl().healthCurrent, 89 - 2 - 7);
}

TEST_F(WizardTest, TheStrikeRoundsHalvesToEvenAndNeedsNoCast) {
    struct Case {
        float damage;
        int32_t loss;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {0, 0}};
    for (const Case& c : cases) {
        FreshWorld();
        // A cooldown far off: only the strike hurts.
        ASSERT_TRUE(LoadWith(WizardAt(R"("attack_cd": 100, "attack_damage": )" + std::to_string(c.damage))));
        MoveOwl({0, 1, 1.5f});
        Simulate(1.05f, 0.05f);
        EXPECT_EQ(owl().healthCurrent, 100 - c.loss) << c.damage;
        EXPECT_FALSE(graph().IsInState("Cast")) << c.damage;
        EXPECT_TRUE(Sounding("swordSwing")) << c.damage;
    }
}

TEST_F(WizardTest, AnAngryWizardOutOfReachWalksAtTheOwl) {
    ASSERT_TRUE(LoadWith(WizardAt()));
    MoveOwl({8, 1, 0});
    Simulate(1.05f, 0.05f);
    EXPECT_EQ(owl().healthCurrent, 100);
    EXPECT_EQ(wizard().currentSpeed, 1.0f);
    Simulate(1.0f, 0.05f);
    EXPECT_GT(Find("Wizard")->transform().position().x, 0.3f) << "it turned toward the owl and walked";
}

TEST_F(WizardTest, DeathCountsWithoutPayAndEveryLowWriteDiesAgain) {
    ASSERT_TRUE(LoadWith(WizardAt()));
    Frames(1);
    const auto before = gm().playerInfo;
    int deaths = 0;
    wizard().OnDeath.AddListener([&deaths](Wizard*) { ++deaths; });
    wizard().SetHealth(-5);
    EXPECT_TRUE(wizard().Dead);
    EXPECT_EQ(owl().currentWizard, 1);
    EXPECT_TRUE(Sounding("manDying"));
    Frames(2);
    EXPECT_TRUE(graph().IsInState("Death"));
    // A second blow on the body within its last seconds counts again.
    wizard().SetHealth(-30);
    EXPECT_EQ(owl().currentWizard, 2);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(gm().playerInfo.XP, before.XP);
    EXPECT_EQ(gm().playerInfo.xpCurrency, before.xpCurrency);
    Simulate(5.0f, 0.05f);
    EXPECT_FALSE(Find("Wizard")->activeSelf()) << "5 s after its death it is switched off, not destroyed";
    EXPECT_NE(Get<Wizard>("Wizard"), nullptr);
}

TEST_F(WizardTest, TheOwlsBiteReachesAWizardInFront) {
    ASSERT_TRUE(LoadWith(WizardAt(R"("findRadius": 0)")));
    MoveOwl({0, 0.8f, -1.2f});
    Frames(3);
    owl().PlayerAttack();
    Frames(1);
    EXPECT_EQ(wizard().hp, 120 - 25);
}

TEST_F(WizardTest, ADeadWizardNeitherThinksNorHurts) {
    ASSERT_TRUE(LoadWith(WizardAt()));
    MoveOwl({0, 1, 1.5f});
    Frames(1);
    wizard().SetHealth(0);
    Simulate(3, 0.05f);
    EXPECT_EQ(owl().healthCurrent, 100);
}

TEST_F(WizardTest, OnAnotherLevelTheWizardIsGoneBeforeItsFirstFrame) {
    ASSERT_TRUE(LoadWith(WizardAt(R"("levelNumber": 9)")));
    Frames(1);
    EXPECT_EQ(Find("Wizard"), nullptr);
}

TEST_F(WizardTest, TheTemplateStandsAsAWizardOfLevelThree) {
    ASSERT_TRUE(
        LoadWith(R"({"template": "Wizard", "name": "Guard", "transform": {"position": [0, 0, 30]}})"));
    Frames(2);
    Wizard& guard = wizard("Guard");
    EXPECT_EQ(guard.levelNumber, 3);
    EXPECT_EQ(guard.hp, 120);
    EXPECT_TRUE(guard.anim);
    EXPECT_TRUE(guard.anim_events);
    EXPECT_EQ(Find("Guard")->tag, "Bot") << "the owl's bite and spells reach it";
}

}  // namespace
}  // namespace quentest
