// Bird: the first routine steps, the two reaction radii, anger, bites, the Bot face, death, fall and removal.
#include "tests/game/CreatureFixture.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/creatures/Bird.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quentest {
namespace {

using engine::Vector3;
using game::Bird;
using game::BotState;

std::string Number(float v) {
    return std::to_string(v);
}

/// An eagle named "Eagle" at `position`; `fields` are extra Bird fields ("key": value, ...) that override
/// the quiet defaults here (calm, never removed, reacting within 20 units). `body` is its rigid body.
std::string Eagle(
    Vector3 position, const std::string& fields = "",
    const std::string& body = R"({"type": "Rigidbody", "isKinematic": true, "useGravity": false})") {
    return R"({"name": "Eagle", "tag": "Bot", "transform": {"position": [)" + Number(position.x) + "," +
           Number(position.y) + "," + Number(position.z) + R"(]}, "components": [)" + body + R"(,
             {"type": "Bird", "npcType": "Eagle", "health": 100, "healthMax": 100, "attackDistance": 1000000,
              "walkSpeed": 1, "runSpeed": 2, "turnSpeed": 90, "distToDestroy": 1e12, "distToFollow": 400,
              "distToAttack": 4, "damage": 7, "soundOnDeath": "bird_death", "soundOnAttack": "bird_attack",
              "animationOnDeath": "Death", "playerXP": 30)" +
           (fields.empty() ? "" : ", " + fields) + R"(}],
           "children": [{"name": "Mesh", "components": [{"type": "Animation", "model": "Eagle", "playAutomatically": false}]}]})";
}

class BirdTest : public CreatureFixture {
protected:
    /// The eagle, by its name in life or in death.
    Bird& bird() {
        Bird* eagle = Get<Bird>("Eagle");
        if (!eagle) eagle = Get<Bird>("FOODEagle");
        if (!eagle) throw std::logic_error("the scene holds no eagle, alive or dead");
        return *eagle;
    }
    Vector3 Where() { return bird().transform().position(); }
    /// The owl 50 above the origin; an eagle `distance` units east of it.
    static Vector3 EastOfOwl(float distance) { return {distance, 50, 0}; }
};

TEST_F(BirdTest, AnIdleTemplateHoversInWalkUntilTheDirectionRoutinesNextStep) {
    // The owl is beyond the reaction radius (plain) and within attackDistance: the speed step keeps Idle,
    // the direction step then zeroes the motion, and only then does the state become Walk.
    ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(500), R"("state": "Idle")")));
    Frames(1);
    EXPECT_EQ(bird().state, BotState::Walk);
    EXPECT_EQ(bird().currentDirection, Vector3(0));
    Simulate(4.8f);
    EXPECT_EQ(Where(), EastOfOwl(500)) << "hovering";
    Simulate(0.4f);
    EXPECT_NE(bird().currentDirection, Vector3(0));
    EXPECT_FLOAT_EQ(bird().currentDirection.y, 0);
    EXPECT_LE(glm::length(bird().currentDirection), 1.0f + 1e-5f);
}

TEST_F(BirdTest, TheFrameReactsWithinTheRootOfTheRadiusTheDirectionRoutineBeyondTheRadiusItself) {
    struct Case {
        float distance;
        bool hunts;
        bool drifts;
    } cases[] = {{19, true, false}, {21, false, false}, {399, false, false}, {401, false, true}};
    for (const Case& c : cases) {
        FreshWorld();
        // The speed step leaves Idle for Walk or Run at once, so the direction step may drift.
        ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(c.distance), R"("agressive": true, "attackDistance": 0)")));
        Frames(1);
        if (c.hunts) {
            // The hunt aims straight at the owl, by the whole distance.
            EXPECT_NEAR(bird().currentDirection.x, -c.distance, 0.1f) << c.distance;
        } else {
            EXPECT_EQ(bird().currentDirection != Vector3(0), c.drifts) << c.distance;
        }
    }
}

TEST_F(BirdTest, OneHitMakesACalmEagleAggressiveWhileOthersStillSeeItCalm) {
    ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(10))));
    Frames(1);
    game::Bot& bot = bird();
    EXPECT_FALSE(bird().agressive);
    bot.SetHealth(bot.Health() - 25);
    bot.GetHit();
    Frames(1);
    EXPECT_TRUE(bird().agressive);
    EXPECT_FLOAT_EQ(bot.Health(), 75);
    // Through the shared face an eagle never reports itself aggressive and ignores these writes.
    EXPECT_FALSE(bot.Agressive());
    bot.SetAgressive(false);
    bot.SetHealthMax(5);
    EXPECT_TRUE(bird().agressive);
    EXPECT_FLOAT_EQ(bot.HealthMax(), 100);
}

TEST_F(BirdTest, BitesComeAtOnceThenOneAndAHalfSecondsApart) {
    // One unit away, inside 0.75 of the squared reach: it holds still in Attack and bites.
    ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(1), R"("agressive": true)")));
    std::vector<float> biteTimes;
    int32_t health = owl().healthCurrent;
    for (int frame = 1; frame <= 4 * 60; ++frame) {
        Frames(1);
        if (owl().healthCurrent < health) {
            EXPECT_EQ(health - owl().healthCurrent, 7);
            biteTimes.push_back(static_cast<float>(frame) / 60);
        }
        health = owl().healthCurrent;
    }
    ASSERT_EQ(biteTimes.size(), 3u);
    EXPECT_NEAR(biteTimes[1] - biteTimes[0], 1.5f, 0.02f);
    EXPECT_NEAR(biteTimes[2] - biteTimes[1], 1.5f, 0.02f);
    EXPECT_EQ(bird().state, BotState::Attack);
    EXPECT_EQ(Where(), EastOfOwl(1));
}

TEST_F(BirdTest, DeathPaysEverywhereButCountsOnlyInsideTheZone) {
    for (bool inside : {false, true}) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(50))));
        Frames(1);
        SetInZone(inside);
        const int32_t xp = gm().playerInfo.XP, gold = gm().playerInfo.xpCurrency;
        bird().SetHealth(0);
        Frames(1);
        ASSERT_NE(Find("FOODEagle"), nullptr) << inside;
        EXPECT_TRUE(bird().isDead);
        EXPECT_EQ(bird().state, BotState::Death);
        EXPECT_EQ(gm().playerInfo.XP, xp + 30);
        EXPECT_EQ(gm().playerInfo.xpCurrency, gold + 30);
        EXPECT_EQ(owl().currentEagle, inside ? 1 : 0);
        EXPECT_TRUE(Sounding("get_goins"));
        Frames(1);
        EXPECT_EQ(gm().playerInfo.XP, xp + 30) << "paid once";
    }
}

TEST_F(BirdTest, ADeadEagleFallsAndVanishesEightSecondsLater) {
    ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(50), "",
                               R"({"type": "Rigidbody", "useGravity": false},
                                  {"type": "SphereCollider", "radius": 0.4})")));
    Simulate(1);
    const float flying = Where().y;
    EXPECT_FLOAT_EQ(flying, 50) << "no gravity while alive";
    bird().SetHealth(-3);
    Frames(1);
    Simulate(1);
    EXPECT_LT(Where().y, flying - 1);
    Simulate(6.8f);
    EXPECT_NE(Find("FOODEagle"), nullptr);
    Simulate(0.3f);
    EXPECT_EQ(Find("FOODEagle"), nullptr);
}

TEST_F(BirdTest, AnEagleFarFromTheOwlRemovesItselfUnlessItMustStay) {
    for (bool stay : {false, true}) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(
            Eagle(EastOfOwl(30), std::string(R"("distToDestroy": 400, "dontDestroyIfPlayerRemote": )") +
                                     (stay ? "true" : "false"))));
        Frames(2);
        EXPECT_EQ(Find("Eagle") != nullptr, stay);
    }
}

TEST_F(BirdTest, ACowardFleesWhenTheOwlComesNear) {
    ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(10), R"("coward": true)")));
    Frames(1);
    const float yaw = Find("Eagle")->transform().eulerAngles().y;
    Simulate(0.5f);
    EXPECT_EQ(bird().state, BotState::Run);
    EXPECT_NE(Find("Eagle")->transform().eulerAngles().y, yaw);
    EXPECT_GT(glm::distance(Where(), EastOfOwl(10)), 0.5f);
}

TEST_F(BirdTest, WithoutTheOwlOrTheGameManagerAnEagleJustDrifts) {
    ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(1), R"("agressive": true)")));
    Frames(1);
    engine::Destroy(Find("Player"));
    Simulate(2);
    EXPECT_FALSE(bird().isDead);
    FreshWorld();
    ASSERT_TRUE(Load(R"({"objects": [)" + Eagle({0, 0, 0}, R"("health": 0)") + "]}"));
    Simulate(2);
    EXPECT_FALSE(bird().isDead) << "no play without a game manager";
}

TEST_F(BirdTest, TheEaglesOwnGeneratorRepeatsWithTheEngineSeedHeadless) {
    std::vector<uint32_t> draws;
    for (int run = 0; run < 2; ++run) {
        FreshWorld();
        engine::Random::InitState(7);
        ASSERT_TRUE(LoadWith(Eagle(EastOfOwl(500))));
        draws.push_back(bird().stateRandomizer.NextU32());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace quentest
