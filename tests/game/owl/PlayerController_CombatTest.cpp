// PlayerController: the bite, the heal, the back attack and the swipe on ground animals and on Bots.
#include "tests/game/CreatureFixture.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotController.h"
#include "game/owl/PlayerTriggerCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using engine::Vector3;
using game::BotController;

/// An eagle or wizard stand-in that keeps its health and counts its hits.
class CountingBot : public game::Bot {
public:
    float Health() const override { return health; }
    // Stores the value as it comes, with no clamping and no death, so a test reads exactly the
    // damage that was dealt.
    void SetHealth(float value) override { health = value; }
    void GetHit() override { ++hits; }
    static void Reflect(engine::TypeBuilder<CountingBot>& t) { t.Field("health", &CountingBot::health); }

    // Starts at 100 like the healthMax of the animals that Target builds, so the same expected
    // numbers serve for both kinds of victim.
    float health = 100;
    int hits = 0;
};
QUEN_REGISTER(CountingBot, game::Bot);

/// The owl at (0, 50, 0) facing +z: its front probe covers z 0.3 to 1.5, its back probe z -1.5 to -0.3.
std::string Target(const std::string& name, const std::string& tag, float z) {
    const std::string behaviour =
        tag == "Bot" ? R"({"type": "CountingBot"})" : R"({"type": "BotController", "healthMax": 100})";
    // The trigger sphere of radius 0.2 fits wholly inside a probe: at z 1 it spans 0.8 to 1.2, at
    // z -1 it spans -1.2 to -0.8.
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "transform": {"position": [0, 50, )" +
           std::to_string(z) +
           R"(]}, "components": [{"type": "Rigidbody", "isKinematic": true},
             {"type": "SphereCollider", "isTrigger": true, "radius": 0.2}, )" +
           behaviour + "]}";
}

// Attacks find their victim through what the probes have remembered, so a test first calls Arena
// and then attacks without running further frames. Health, costs and velocity can thus be read
// before regeneration or physics changes them.
class PlayerControllerCombatTest : public CreatureFixture {
protected:
    /// Loads a dynamic owl with `objects` and lets the physics steps of entering and staying fill the probes.
    void Arena(const std::string& objects = "") {
        ASSERT_TRUE(LoadWith(objects, "", false));
        Frames(3);
    }
    float AnimalHealth(const std::string& name) { return Get<BotController>(name)->healthCurrent; }
    CountingBot& bot(const std::string& name) { return *Get<CountingBot>(name); }
    Vector3 Velocity() { return Get<engine::Rigidbody>("Player")->velocity(); }
    game::PlayerTriggerCollider& front() { return *owl().PTC; }
};

TEST_F(PlayerControllerCombatTest, ABiteWithNothingInFrontCostsEnergyAndLungesSilently) {
    Arena();
    struct Case {
        int32_t energy;
        int32_t after;
    } cases[] = {{100, 95}, {3, 0}, {0, 0}};
    // A bite costs 5 energy but is never refused for lack of it: 3 drops to 0, not to -2, and at 0
    // the owl still lunges.
    for (const Case& c : cases) {
        // The previous bite left 0.8 on the timer, which would block this one.
        owl().attackf = 0;
        owl().energyCurrent = c.energy;
        owl().PlayerAttack();
        EXPECT_EQ(owl().energyCurrent, c.after);
        EXPECT_FLOAT_EQ(owl().attackf, 0.8f);
        EXPECT_EQ(owl().animstate, 4);
        // The lunge sets the velocity and does not add to it: the third bite in a row still gives
        // 6, not 18.
        EXPECT_NEAR(Velocity().z, 6, 1e-4);
        EXPECT_FALSE(Sounding("owl_attack"));
    }
}

TEST_F(PlayerControllerCombatTest, ABiteHurtsTheAnimalOrTheBotInFront) {
    for (const char* tag : {"Animal", "Bot"}) {
        // A new world for each tag, so that neither the first prey nor its bite sound is left for
        // the second round.
        FreshWorld();
        Arena(Target("Prey", tag, 1));
        // Makes sure that the probe has seen the prey, so a failure further down lies with the
        // bite.
        ASSERT_EQ(front().coltag, tag);
        owl().PlayerAttack();
        EXPECT_TRUE(Sounding("owl_attack"));
        // Both kinds lose 25 of 100; a Bot is also told of the hit through GetHit.
        if (std::string(tag) == "Animal") {
            EXPECT_FLOAT_EQ(AnimalHealth("Prey"), 75);
        } else {
            EXPECT_FLOAT_EQ(bot("Prey").health, 75);
            EXPECT_EQ(bot("Prey").hits, 1);
        }
    }
}

TEST_F(PlayerControllerCombatTest, ABiteOnAVanishedAnimalSoundsButHurtsNothing) {
    Arena(Target("Prey", "Animal", 1));
    // Destroyed at once with no physics step afterwards, so the probe still remembers the tag
    // while the object is gone.
    engine::World::Current().DestroyImmediate(Find("Prey"));
    ASSERT_EQ(front().coltag, "Animal");
    owl().PlayerAttack();
    EXPECT_TRUE(Sounding("owl_attack"));
    EXPECT_EQ(owl().energyCurrent, owl().energyMax - 5);
}

TEST_F(PlayerControllerCombatTest, AttackAndMealTimersBlockTheBiteTheBackAttackAndTheSwipe) {
    Arena(Target("Prey", "Animal", 1) + "," + Target("Behind", "Animal", -1));
    // One timer runs in each round and the other is 0, which shows that either blocks on its own.
    // A blocked attack must neither cost anything nor hurt the targets on both sides.
    for (const bool eating : {false, true}) {
        owl().attackf = eating ? 0 : 0.3f;
        owl().eatf = eating ? 2 : 0;
        owl().PlayerAttack();
        owl().SpellSwipe();
        owl().SpellBeckAttack();
        EXPECT_EQ(owl().energyCurrent, owl().energyMax);
        EXPECT_EQ(owl().waterCurrent, owl().waterMax);
        EXPECT_FLOAT_EQ(AnimalHealth("Prey"), 100);
        EXPECT_FLOAT_EQ(AnimalHealth("Behind"), 100);
    }
}

TEST_F(PlayerControllerCombatTest, TheSwipeAndTheBackAttackTakeTwiceTheBite) {
    Arena(Target("Ahead", "Bot", 1) + "," + Target("Behind", "Animal", -1));
    owl().SpellSwipe();
    // The bite takes 25, so the swipe takes 50. It costs 45 energy and 40 water, leaving 55 and 60
    // of 100.
    EXPECT_FLOAT_EQ(bot("Ahead").health, 50);
    EXPECT_EQ(bot("Ahead").hits, 1);
    EXPECT_EQ(owl().energyCurrent, 55);
    EXPECT_EQ(owl().waterCurrent, 60);
    EXPECT_FLOAT_EQ(owl().attackf, 0.8f);
    EXPECT_EQ(owl().animstate, 4);
    EXPECT_NEAR(Velocity().z, 6, 1e-4);

    // The swipe left its 0.8 on the timer, which would block the back attack.
    owl().attackf = 0;
    // The swipe made no sound, so the one heard below can only come from the back attack.
    ASSERT_FALSE(Sounding("owl_attack"));
    owl().SpellBeckAttack();
    EXPECT_FLOAT_EQ(AnimalHealth("Behind"), 50);
    EXPECT_TRUE(Sounding("owl_attack")) << "the hit behind is heard";
    // The back attack costs 25 energy and 15 water on top of the swipe: 55 - 25 = 30 and 60 - 15 =
    // 45.
    EXPECT_EQ(owl().energyCurrent, 30);
    EXPECT_EQ(owl().waterCurrent, 45);
    EXPECT_FLOAT_EQ(owl().attackf, 0) << "the owl moves again at once";
    EXPECT_EQ(owl().animstate, 6);
    // The recoil replaces the swipe's +6 instead of adding to it, which would give 0.
    EXPECT_NEAR(Velocity().z, -6, 1e-4);
}

TEST_F(PlayerControllerCombatTest, SpellsNeedTheirEnergyAndWater) {
    Arena(Target("Ahead", "Animal", 1) + "," + Target("Behind", "Animal", -1));
    struct Case {
        const char* spell;
        int32_t energy, water;
        bool casts;
    } cases[] = {
        {"swipe", 45, 40, true}, {"swipe", 44, 40, false}, {"swipe", 45, 39, false},
        {"back", 25, 15, true},  {"back", 24, 15, false},  {"back", 25, 14, false},
    };
    for (const Case& c : cases) {
        // A swipe that was cast leaves the attack timer running, and the next case would then fail
        // for the wrong reason.
        owl().attackf = 0;
        owl().energyCurrent = c.energy;
        owl().waterCurrent = c.water;
        const std::string spell = c.spell;
        spell == "swipe" ? owl().SpellSwipe() : owl().SpellBeckAttack();
        // The casting cases start with exactly the price, so both stats end at 0. The others are
        // one short in one stat and must keep what they had.
        EXPECT_EQ(owl().energyCurrent == 0 && owl().waterCurrent == 0, c.casts)
            << c.spell << c.energy << c.water;
    }
}

TEST_F(PlayerControllerCombatTest, TheHealGivesHalfTheMaximumForEightyEnergyAndThirtyWater) {
    Arena();
    // Half of 300 is 150: from 100 the heal reaches 250, while from 250 it would reach 400 and
    // stops at 300. One energy or one water too few leaves all three stats as they were.
    owl().healthMax = 300;
    struct Case {
        int32_t energy, water, health;
        int32_t energyAfter, waterAfter, healthAfter;
    } cases[] = {
        {80, 30, 250, 0, 0, 300},
        {100, 50, 100, 20, 20, 250},
        {79, 30, 100, 79, 30, 100},
        {80, 29, 100, 80, 29, 100},
    };
    for (const Case& c : cases) {
        owl().energyCurrent = c.energy;
        owl().waterCurrent = c.water;
        owl().healthCurrent = c.health;
        owl().attackf = 0.5f;  // the heal ignores the attack timer
        owl().SpellHeal();
        EXPECT_EQ(owl().energyCurrent, c.energyAfter);
        EXPECT_EQ(owl().waterCurrent, c.waterAfter);
        EXPECT_EQ(owl().healthCurrent, c.healthAfter);
    }
}

TEST_F(PlayerControllerCombatTest, BittenToDeathTheAnimalPaysOnItsNextFrame) {
    Arena(Target("BotRat", "Animal", 1));
    // 20 is less than the 25 of a bite, so one bite kills.
    Get<BotController>("BotRat")->healthCurrent = 20;
    owl().PlayerAttack();
    // The bite only lowers the health; death, the carcass and the reward come with the animal's
    // own update in the next frame.
    EXPECT_FALSE(Get<BotController>("BotRat")->isded);
    Frames(1);
    ASSERT_NE(Find("FOODRAT"), nullptr);
    EXPECT_EQ(gm().playerInfo.xpCurrency, 10);
    EXPECT_EQ(owl().currentRat, 1);
}

}  // namespace
}  // namespace quentest
