// allyScript: idling, following, fighting, dropping enemies and keeping companions apart.
#include "tests/game/flock/FlockFixture.h"

#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/BotController.h"
#include "game/creatures/Wizard.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace quentest {
namespace {

using allyScriptTest = FlockFixture;

// The player is looked up again on each call, so the distance is right after a test has moved it.
float DistanceToPlayer(const engine::Object& o) {
    return glm::distance(o.transform().position(), engine::Object::Find("Player")->transform().position());
}

// The wolf is 3 units from the companion, inside its detection radius of 6, so it is taken as an
// enemy at once. The companion is 25 units from the player, though, and at that range returning
// comes before fighting.
TEST_F(allyScriptTest, AFarCompanionIgnoresItsEnemyAndFliesBackUntilEightUnitsAway) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[25, 10, 0]", "ally", R"("isAlly": true)") + ",\n" +
                          AnimalEntry("Wolf", "[28, 10, 0]", true)));
    engine::Object& mate = *Find("Mate");
    Step(1);
    EXPECT_EQ(script("Mate").enemy.get(), Find("Wolf"));
    Step(100);
    // It covers about 17 units in these 2 s, from 25 down to the following distance of 8.
    EXPECT_NEAR(DistanceToPlayer(mate), 8, 0.25f);
    EXPECT_FLOAT_EQ(Get<game::BotController>("Wolf")->healthCurrent, 100) << "never hit from afar";
    const engine::Vector3 stopped = mate.transform().position();
    Step(30);
    // Exact equality is meant: once within 8 units the companion must hold still, with no drift or
    // jitter over 30 frames.
    EXPECT_EQ(mate.transform().position(), stopped);
    EXPECT_FLOAT_EQ(mate.transform().eulerAngles().x, 0) << "a following owl flies level";
}

TEST_F(allyScriptTest, ACompanionNearAnAggressiveAnimalWearsItDownAboutOnceInSeventyFrames) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[3, 10, 0]", "ally", R"("isAlly": true)") + ",\n" +
                          AnimalEntry("Wolf", "[3, 10, 4]", true)));
    // Hits are drawn at random, so the seed is fixed to make the total the same on each run.
    engine::Random::InitState(3);
    auto& wolf = *Get<game::BotController>("Wolf");
    // The health is raised far above healthMax so that the wolf outlives the test and the damage
    // can be counted.
    wolf.healthCurrent = 10000;
    Step(1400);
    // At one hit in about 70 frames, 1400 frames give about 20 hits of 10, or 200. The bounds of
    // 100 and 300 allow half as many or half as many again.
    const float taken = 10000 - wolf.healthCurrent;
    EXPECT_FLOAT_EQ(std::fmod(taken, 10.0f), 0) << "whole hits of `damage`";
    EXPECT_GT(taken, 100);
    EXPECT_LT(taken, 300) << "about 20 hits in 1400 frames";
}

// The rabbit is 2 units away and well within detection, so what spares it is its calm nature and
// not the distance. The companion starts 12 units from the player and closes to 8.
TEST_F(allyScriptTest, ACalmAnimalIsDroppedAndTheCompanionFollowsThePlayer) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[12, 10, 0]", "ally", R"("isAlly": true)") + ",\n" +
                          AnimalEntry("Rabbit", "[14, 10, 0]", false)));
    Step(60);
    EXPECT_FALSE(script("Mate").enemy);
    EXPECT_FLOAT_EQ(Get<game::BotController>("Rabbit")->healthCurrent, 100);
    EXPECT_NEAR(DistanceToPlayer(*Find("Mate")), 8, 0.25f);
}

TEST_F(allyScriptTest, AnEnemyDestroyedMidFightLeavesTheCompanionFollowing) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[3, 10, 0]", "ally", R"("isAlly": true)") + ",\n" +
                          AnimalEntry("Wolf", "[3, 10, 3]", true)));
    Step(1);
    ASSERT_TRUE(script("Mate").enemy);
    // The companion still refers to the wolf when it is destroyed. The reference must read as
    // empty afterwards, and the script has to return to following without touching the dead
    // object.
    engine::Destroy(Find("Wolf"));
    Step(5);
    EXPECT_FALSE(script("Mate").enemy);
    // The player jumps 30 units away, so the companion ends up 8 units off only if it really
    // follows again.
    MoveTo("Player", {0, 10, 30});
    Step(120);
    EXPECT_NEAR(DistanceToPlayer(*Find("Mate")), 8, 0.25f);
}

TEST_F(allyScriptTest, ACompanionTakesOnAWizardThoughItWearsTheOwlsTargetTag) {
    // The layer is named before the scene loads, so that the name is in place when the wizard
    // template is built.
    engine::Project::Mutable().layers[9] = "Animals";
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[3, 10, 0]", "ally", R"("isAlly": true)") + ",\n" +
                          R"({"template": "Wizard", "name": "Wiz", "transform": {"position": [3, 10, 4]}})"));
    engine::Random::InitState(3);
    auto& wizard = *Get<game::Wizard>("Wiz");
    ASSERT_TRUE(Find("Wiz")->CompareTag("Bot"));
    // The large health keeps the wizard alive through the 700 frames, in which about 10 hits can
    // be expected; a single one is enough for the check.
    wizard.SetHealthMax(10000);
    wizard.SetHealth(10000);
    Step(1);
    EXPECT_EQ(script("Mate").enemy.get(), Find("Wiz"));
    Step(700);
    EXPECT_LT(wizard.Health(), 10000) << "the companion's hits land on the wizard";
}

// The wolf stands 1 unit away, but a neutral owl's detection sphere is switched off, so it is not
// picked up as an enemy.
TEST_F(allyScriptTest, ANeutralOwlIdlesNearWhereItStartedAndDoesNotHunt) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Owl", "[40, 10, 0]", "neutral") + ",\n" +
                          AnimalEntry("Wolf", "[41, 10, 0]", true)));
    engine::Random::InitState(11);
    // Walking from the start, with the turn home beyond 10 units.
    script("Owl").changeStand = true;
    // The greatest distance over 3000 frames, a minute of game time, is kept rather than the last
    // one, since the owl may be back home when the loop ends. The limit of 25 leaves room to
    // overshoot the turn at 10 units.
    float farthest = 0;
    for (int i = 0; i < 3000; ++i) {
        Step(1);
        farthest =
            std::max(farthest, glm::distance(Find("Owl")->transform().position(), script("Owl").startPos));
    }
    EXPECT_GT(farthest, 2) << "it walked";
    EXPECT_LT(farthest, 25) << "and stayed near home";
    EXPECT_FALSE(script("Owl").enemy);
    EXPECT_FLOAT_EQ(Get<game::BotController>("Wolf")->healthCurrent, 100);
}

// The scripts are switched off so that no flying adds to the velocity, and the owls stand 3 units
// apart so that no real contact occurs. The bump is built by hand and delivered directly.
TEST_F(allyScriptTest, ABumpIntoACompanionPushesTheOwlAwayWithTheContactsImpulse) {
    const std::string still = R"("enabled": false)";
    ASSERT_TRUE(LoadFlock(OwlEntry("A", "[30, 10, 0]", "ally", still) + ",\n" +
                          OwlEntry("B", "[33, 10, 0]", "ally", still) + ",\n" +
                          OwlEntry("C", "[27, 10, 0]", "neutral", still)));
    auto& a = script("A");
    auto& body = *Get<engine::Rigidbody>("A");
    // The contact with the companion B pushed A by 2 newton-seconds along -x; A keeps pushing away.
    engine::Collision bump;
    bump.collider = Get<engine::CapsuleCollider>("B");
    bump.impulse = {-2, 0, 0};
    a.OnCollisionEnter(bump);
    Step(1);
    // The impulse acts as a force for one physics step, so the speed gained is force times step
    // over mass: with a mass of 1, -2 * 0.02 = -0.04.
    EXPECT_NEAR(body.velocity().x, -2 * kStep / body.mass(), 1e-4f);
    // A bump into anything else adds nothing.
    body.SetVelocity(engine::Vector3(0));
    // C carries the same impulse but the tag "neutral", so the tag of the other owl decides
    // whether the bump counts. The velocity was cleared first because the body keeps what the
    // first bump gave it.
    bump.collider = Get<engine::CapsuleCollider>("C");
    a.OnCollisionEnter(bump);
    Step(1);
    EXPECT_FLOAT_EQ(body.velocity().x, 0);
}

// The bred flag is not in the JSON, so finding it set shows that start-up derived it from
// iAmYourChild. The scale is replaced outright, from 0.3 to 1.
TEST_F(allyScriptTest, ABabyMarksItselfBredAndTakesFullScaleAtStartUp) {
    ASSERT_TRUE(LoadFlock(R"({"name": "Chick", "tag": "ally", "transform": {"scale": [0.3, 0.3, 0.3]},
                              "components": [{"type": "allyScript", "iAmYourChild": true, "isAlly": true}]})"));
    EXPECT_TRUE(script("Chick").iFuckedWithYou);
    EXPECT_EQ(Find("Chick")->transform().localScale(), engine::Vector3(1));
}

}  // namespace
}  // namespace quentest
