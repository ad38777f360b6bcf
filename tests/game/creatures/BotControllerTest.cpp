// BotController: kinds and clips, anger and borders, the chase and the bite, flight, death and removal.
#include "tests/game/CreatureFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/FadeRed.h"
#include "game/creatures/BotController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quentest {
namespace {

using engine::Vector3;
using game::BotController;

/// An animal at `position` with a clip player of `model` and a head 0.3 above and ahead; `fields` are
/// extra BotController fields ("key": value, ...), overriding the quiet defaults given here.
std::string Animal(const std::string& name, Vector3 position, const std::string& fields = "",
                   const std::string& model = "Wolf", const std::string& tag = "Animal", float yaw = 0) {
    // Extra fields are appended after the defaults, so a key given twice takes the caller's value.
    // The name is also used in the reference to the head, which ties each animal to its own child
    // when several share a scene. The body is kinematic and its capsule a trigger, so movement
    // comes from the controller and not from collisions.
    return R"({"name": ")" + name + R"(", "tag": ")" + tag +
           R"(", "layer": "Animals", "transform": {"position": [)" + std::to_string(position.x) + "," +
           std::to_string(position.y) + "," + std::to_string(position.z) + R"(], "rotation": [0, )" +
           std::to_string(yaw) + R"(, 0]}, "components": [
             {"type": "Rigidbody", "isKinematic": true},
             {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.3, "height": 1, "center": [0, 0.4, 0]},
             {"type": "BotController", "healthMax": 100, "damage": 7, "distToFollow": 10, "distToAttack": 2,
              "head": {"ref": ")" +
           name + R"(/Head"})" + (fields.empty() ? "" : ", " + fields) + R"(}],
           "children": [{"name": "Mesh", "components": [{"type": "Animation", "model": ")" +
           model + R"(", "playAutomatically": false}]},
                        {"name": "Head", "transform": {"position": [0, 0.3, 0.3]}}]})";
}

// The accessors dereference what they find, so the name must exist at the time of the call. Small
// prey is renamed on death, after which its old name no longer works here.
class BotControllerTest : public CreatureFixture {
protected:
    BotController& bot(const std::string& name = "Bot") { return *Get<BotController>(name); }
    engine::Animation& clips(const std::string& name = "Bot") {
        return *Get<engine::Animation>(name + "/Mesh");
    }
    float Yaw(const std::string& name = "Bot") { return Find(name)->transform().eulerAngles().y; }
    const game::GameManager::PlayerData& info() { return gm().playerInfo; }
};

TEST_F(BotControllerTest, TheKindComesFromTheFirstPatternTheNameContains) {
    // The order of the patterns decides, not their position in the name: "BotRatBotWolf" and
    // "BotWolfBotRat" both become a rat. A pattern may be part of a longer word, as in "BotManor",
    // but needs its "Bot", so "Wolfish" matches nothing.
    struct Case {
        const char* name;
        int32_t kind;
    } cases[] = {{"xxBotRabbit2", BotController::RABBIT}, {"BotRat", BotController::RAT},
                 {"BotRatBotWolf", BotController::RAT},   {"BotWolfBotRat", BotController::RAT},
                 {"BotMagpie", BotController::MAGPIE},    {"BotManor", BotController::MAN},
                 {"BotRaven", BotController::RAVEN},      {"Wolfish", 99}};
    for (const Case& c : cases) {
        FreshWorld();
        // The value 99 marks a kind that was left alone: it survives only when no pattern matches
        // and the scene's own number is kept.
        ASSERT_TRUE(LoadWith(Animal(c.name, {50, 0, 0}, R"("botType": 99)")));
        EXPECT_EQ(bot(c.name).botType, c.kind) << c.name;
    }
}

TEST_F(BotControllerTest, CreationSquaresTheRadiiFillsHealthAndStartsWalking) {
    // Both fields are given values that creation must overwrite: health goes from 3 to the maximum
    // of 100 and the removal timer from 1 to 8. The radii 10 and 2 become 100 and 4, ready to
    // compare with squared distances.
    ASSERT_TRUE(LoadWith(Animal("BotWolf", {50, 0, 0}, R"("healthCurrent": 3, "dedtimer": 1)")));
    BotController& wolf = bot("BotWolf");
    EXPECT_FLOAT_EQ(wolf.distToFollow, 100);
    EXPECT_FLOAT_EQ(wolf.distToAttack, 4);
    EXPECT_FLOAT_EQ(wolf.healthCurrent, 100);
    EXPECT_FLOAT_EQ(wolf.dedtimer, 8);
    EXPECT_EQ(wolf.state, BotController::AWALK);
    // The scene sets none of these references, so the controller has to find the manager, the owl
    // and the clip player by itself.
    EXPECT_EQ(wolf.gm.get(), &gm());
    EXPECT_EQ(wolf.plc.get(), &owl());
    EXPECT_EQ(wolf.trPlayer.get(), &Find("Player")->transform());
    EXPECT_EQ(wolf.anim.get(), &clips("BotWolf"));
    // The clip player does not start on its own in this scene, so a running walk clip was started
    // by the controller.
    EXPECT_TRUE(clips("BotWolf").IsPlaying("walk"));
}

TEST_F(BotControllerTest, FoxAndRabbitRunAtCreationThoughTheyWalk) {
    struct Case {
        const char* name;
        const char* model;
        const char* creationClip;
        const char* walkClip;
    } cases[] = {{"BotFox", "Fox", "run", "walk"},
                 {"BotRabbit", "Rabbit", "run", "hop"},
                 {"BotRat", "Rat", "move", "move"}};
    for (const Case& c : cases) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Animal(c.name, {50, 0, 0}, "", c.model)));
        EXPECT_EQ(bot(c.name).state, BotController::AWALK);
        EXPECT_TRUE(clips(c.name).IsPlaying(c.creationClip)) << c.name;
        // The animal is already in AWALK, yet the call must still choose a clip: the fox goes from
        // "run" to "walk" with its state unchanged. Returning early for an equal state would leave
        // the creation clip running.
        bot(c.name).ChangeState(BotController::AWALK);
        EXPECT_TRUE(clips(c.name).IsPlaying(c.walkClip)) << c.name;
    }
}

// The expected names include pairings that are easy to take for slips: the chicken attacks with
// "run" and the man with "idlefight". No frame runs between the change and the check, so no random
// draw can replace the state.
TEST_F(BotControllerTest, EachStatePlaysTheClipOfItsKind) {
    struct Case {
        const char* name;
        const char* model;
        int32_t state;
        const char* clip;
    } cases[] = {
        {"BotStag", "Stag", BotController::AATTACK, "hornAttack2"},
        {"BotBear", "Bear", BotController::AIDLE, "idle4Legs"},
        {"BotHorse", "Horse", BotController::ARUN, "Gallop"},
        {"BotChicken", "Chicken", BotController::AATTACK, "run"},
        {"BotGoat", "Goat", BotController::AIDLE, "idleBreathe"},
        {"BotMan", "Man", BotController::AATTACK, "idlefight"},
        {"BotWolf", "Wolf", BotController::AIDLE, "idleLookAround"},
        {"BotSnake", "Snake", BotController::ARUN, "move"},
    };
    for (const Case& c : cases) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Animal(c.name, {50, 0, 0}, "", c.model)));
        bot(c.name).ChangeState(c.state);
        EXPECT_EQ(bot(c.name).state, c.state);
        EXPECT_TRUE(clips(c.name).IsPlaying(c.clip)) << c.name << " " << c.clip;
    }
}

TEST_F(BotControllerTest, TheHorseLoopsItsClipsAndTheManFinishesHisSwing) {
    ASSERT_TRUE(LoadWith(Animal("BotHorse", {50, 0, 0}, "", "Horse") + "," +
                         Animal("BotMan", {-50, 0, 0}, "", "Man")));
    EXPECT_EQ(clips("BotHorse").wrapMode, engine::WrapMode::Loop);
    // A swing is started by hand before the state changes. Entering the attack state must leave it
    // running, and "idlefight" must not cut in.
    clips("BotMan").Play("attack1");
    bot("BotMan").ChangeState(BotController::AATTACK);
    EXPECT_TRUE(clips("BotMan").IsPlaying("attack1"));
    EXPECT_FALSE(clips("BotMan").IsPlaying("idlefight"));
}

TEST_F(BotControllerTest, KindsWithoutClipsOnlyStoreTheirState) {
    // The model here is the default wolf, which has clips, so the silence comes from the kind and
    // not from a model without animation.
    ASSERT_TRUE(LoadWith(Animal("BotAlcatraz", {50, 0, 0})));
    EXPECT_FALSE(clips("BotAlcatraz").isPlaying());
    bot("BotAlcatraz").ChangeState(BotController::ARUN);
    EXPECT_EQ(bot("BotAlcatraz").state, BotController::ARUN);
    EXPECT_FALSE(clips("BotAlcatraz").isPlaying());
    // The number is stored as given.
    bot("BotAlcatraz").ChangeState(5);
    EXPECT_EQ(bot("BotAlcatraz").state, 5);
}

TEST_F(BotControllerTest, WalkingAndRunningCircleAtThreeAndFiveTimesTheSpeed) {
    // At 60 frames a second a speed of 1 makes 3/60 = 0.05 units a frame when walking and 5/60,
    // about 0.083, when running. A turn speed of 30 adds half a degree a frame in both states, and
    // idle and attack neither move nor turn.
    ASSERT_TRUE(LoadWith(Animal("Bot", {50, 0, 0}, R"("speedAnimal": 1, "turnSpeed": 30)")));
    Frames(1);
    const float dt = 1.0f / 60.0f;
    BotController& b = bot();
    struct Case {
        int32_t state;
        float factor;
    } cases[] = {{BotController::AWALK, 3},
                 {BotController::ARUN, 5},
                 {BotController::AIDLE, 0},
                 {BotController::AATTACK, 0}};
    for (const Case& c : cases) {
        // The state is written directly, since only movement is under test and no clip needs to
        // change.
        b.state = c.state;
        const Vector3 before = Find("Bot")->transform().position();
        const float yawBefore = Yaw();
        Frames(1);
        // The step is compared as a squared length, which ignores the heading; a walking step of
        // 0.05 should give 0.0025.
        EXPECT_NEAR(engine::SqrMagnitude(Find("Bot")->transform().position() - before),
                    std::pow(c.factor * dt, 2), 1e-6)
            << c.state;
        // DeltaAngle takes the shorter way round, so a heading that passes 360 degrees does not
        // look like a large turn.
        EXPECT_NEAR(engine::DeltaAngle(yawBefore, Yaw()), c.factor > 0 ? 30 * dt : 0, 1e-3) << c.state;
    }
}

TEST_F(BotControllerTest, AHurtCalmAnimalTurnsAggressiveAndABorderCalmsIt) {
    ASSERT_TRUE(LoadWith(Animal("Bot", {50, 0, 0}) + R"(,
      {"name": "Border", "tag": "BotBorder", "transform": {"position": [50, 0, 20]},
       "components": [{"type": "BoxCollider", "size": [4, 4, 4]}]})"));
    Frames(1);
    EXPECT_FALSE(bot().agressive);
    // Health of 60 below the maximum of 100 is what marks the animal as hurt; the next frame turns
    // that into anger.
    bot().healthCurrent = 60;
    Frames(1);
    EXPECT_TRUE(bot().agressive);
    const float yaw = Yaw();
    // The animal is put right into the border, and the frames that follow let the contact be
    // noticed.
    Find("Bot")->transform().SetPosition({50, 0, 20});
    Frames(2);
    EXPECT_FALSE(bot().agressive);
    // The border lowers the maximum to the present 60. Without that, the next frame would again
    // find 60 below 100 and bring the anger straight back.
    EXPECT_FLOAT_EQ(bot().healthMax, 60);
    EXPECT_NEAR(std::abs(engine::DeltaAngle(yaw, Yaw())), 180, 1);
    Frames(1);
    EXPECT_FALSE(bot().agressive) << "its present health is its full health now";
}

TEST_F(BotControllerTest, OnlyAnOwlWithinTheHeightBandIsChasedOrFled) {
    // The band ends between 1.5 and 1.7 units of height and reaches below the animal as well. When
    // both flags are set, aggression wins over cowardice, and an animal with neither flag ignores
    // the owl.
    struct Case {
        float owlHeight;
        bool agressive;
        bool coward;
        bool chases;
        bool flees;
    } cases[] = {
        {1.5f, true, false, true, false},  {1.7f, true, false, false, false},
        {-1.5f, true, true, true, false},  {1.5f, false, true, false, true},
        {1.7f, false, true, false, false}, {1.5f, false, false, false, false},
    };
    for (const Case& c : cases) {
        FreshWorld();
        const std::string flags = std::string(R"("turnSpeed": 0, "agressive": )") +
                                  (c.agressive ? "true" : "false") + R"(, "coward": )" +
                                  (c.coward ? "true" : "false");
        // The animal starts with its back to the owl, so facing it can only come from a chase, and
        // a turn speed of 0 keeps circling out of the angle. Flight leaves it facing away, which
        // is why the running state is checked too.
        ASSERT_TRUE(LoadWith(Animal("Bot", {0, 0, 0}, flags, "Wolf", "Animal", 180)));
        // Four units ahead is inside the follow radius of 10 but outside the bite reach of 2, so a
        // chase shows as running and not as an attack.
        MoveOwl({0, c.owlHeight, 4});
        Frames(1);
        const bool facesOwl = std::abs(engine::DeltaAngle(Yaw(), 0)) < 1;
        EXPECT_EQ(facesOwl, c.chases) << c.owlHeight << " " << c.agressive << c.coward;
        EXPECT_EQ(bot().state == BotController::ARUN, c.chases || c.flees)
            << c.owlHeight << " " << c.agressive << c.coward;
    }
}

TEST_F(BotControllerTest, AChasingAnimalBitesAtMostOnceInOneAndAHalfSeconds) {
    // Without speed the wolf keeps its place, so the owl stays within reach and the timer alone
    // decides when it bites.
    ASSERT_TRUE(
        LoadWith(Animal("BotWolf", {0, 0, 0}, R"("agressive": true, "turnSpeed": 0, "speedAnimal": 0)")));
    MoveOwl({0, 0.5f, 1});
    const int32_t health = owl().healthCurrent;
    Frames(1);
    EXPECT_EQ(owl().healthCurrent, health - 7);
    EXPECT_TRUE(Sounding("wolf_attack"));
    EXPECT_TRUE(Get<game::FadeRed>("FadeRed")->on);
    EXPECT_EQ(bot("BotWolf").state, BotController::AATTACK);
    EXPECT_TRUE(clips("BotWolf").IsPlaying("standBite"));
    // The first bite came in the first frame. After 1.4 more seconds the interval of 1.5 is not
    // over, and the 0.2 after that carry it past the end for exactly one more bite.
    Simulate(1.4f);
    EXPECT_EQ(owl().healthCurrent, health - 7);
    Simulate(0.2f);
    EXPECT_EQ(owl().healthCurrent, health - 14);
    // Out of the chase the timer stands still.
    MoveOwl({0, 5, 1});
    // At height 5 the owl is outside the height band and the chase ends. The rest of the countdown
    // must stay as it is over ten frames instead of running down unseen.
    const float left = bot("BotWolf").timeAttack;
    Frames(10);
    EXPECT_FLOAT_EQ(bot("BotWolf").timeAttack, left);
}

TEST_F(BotControllerTest, TheBiteReachIsMeasuredFromTheHead) {
    // The head sits 0.3 above and ahead of the body; the reach is 1.
    struct Case {
        // The pairs separate the two ways of measuring: the same owl position is bitten with a
        // head and missed without one. The last row is sqrt(0.04 + 0.81), about 0.92, from the
        // body and so within reach.
        bool head;
        Vector3 owl;
        bool bites;
    } cases[] = {
        {true, {0, 1.2f, 0.3f}, true},    // 0.9 from the head, 1.24 from the body
        {true, {0, -0.9f, 0.2f}, false},  // 0.92 from the body, 1.2 below the head
        {false, {0, 1.2f, 0.3f}, false},  // without a head the body measures
        {false, {0, 0.2f, 0.9f}, true},
    };
    for (const Case& c : cases) {
        FreshWorld();
        // A reach of 1 stays 1 when squared, so the distances in the table can be compared with it
        // directly. The null comes after the head reference in the same component and replaces it.
        const std::string fields = std::string(R"("agressive": true, "turnSpeed": 0, "distToAttack": 1)") +
                                   (c.head ? "" : R"(, "head": null)");
        ASSERT_TRUE(LoadWith(Animal("Bot", {0, 0, 0}, fields)));
        MoveOwl(c.owl);
        const int32_t health = owl().healthCurrent;
        Frames(1);
        EXPECT_EQ(owl().healthCurrent, c.bites ? health - 7 : health) << c.head << " " << c.owl.y;
        // Draws give 1 to 79, so 0 shows that none has happened yet and the outcome came from the
        // chase alone.
        EXPECT_EQ(bot().tmp_s, 0);
        // The timer shows the full 1.5 in every row: a bite leaves a whole interval ahead, and a
        // chase that has not come within reach uses none of it.
        EXPECT_FLOAT_EQ(bot().timeAttack, 1.5f);
    }
}

TEST_F(BotControllerTest, DeathPaysCountsAndMakesSmallPreyEdible) {
    // Rats, rabbits and chickens take a FOOD name on death and lie for 10 seconds; the larger
    // animals keep their name and go after 8. The member pointer names the owl's counter that the
    // kill must raise.
    struct Case {
        const char* name;
        const char* model;
        int32_t reward;
        const char* deadName;
        float removalSeconds;
        int32_t game::PlayerController::*counter;
        const char* deathClip;
    } cases[] = {
        {"BotRat", "Rat", 10, "FOODRAT", 10, &game::PlayerController::currentRat, "die"},
        {"BotRabbit", "Rabbit", 15, "FOODRABBIT", 10, &game::PlayerController::currentRabbit, "death"},
        {"BotChicken", "Chicken", 15, "FOODCHICKEN", 10, &game::PlayerController::currentChicken, "death"},
        {"BotStag", "Stag", 40, "BotStag", 8, &game::PlayerController::currentStag, "death"},
        {"BotBear", "Bear", 100, "BotBear", 8, &game::PlayerController::currentBear, "4LegsDeath"},
        {"BotMan", "Man", 100, "BotMan", 8, &game::PlayerController::currentMan, "die"},
    };
    for (const Case& c : cases) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Animal(c.name, {50, 0, 0}, "", c.model)));
        Frames(1);
        // Experience and gold are read just before the death, so the row checks the increase and
        // not an absolute amount.
        const int32_t xp = info().XP;
        const int32_t gold = info().xpCurrency;
        bot(c.name).healthCurrent = 0;
        Frames(1);
        // The body is looked up by its name after death, because the three small kinds can no
        // longer be found under the old one.
        engine::Object* body = Find(c.deadName);
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_TRUE(body->GetComponent<BotController>()->isded);
        EXPECT_EQ(info().XP, xp + c.reward) << c.name;
        EXPECT_EQ(info().xpCurrency, gold + c.reward) << c.name;
        // The member pointer of the row is applied to the owl here, which reads currentRat for the
        // rat, currentStag for the stag and so on.
        EXPECT_EQ(owl().*(c.counter), 1) << c.name;
        EXPECT_EQ(missions().killCurrent, 1);
        EXPECT_TRUE(Sounding("get_goins"));
        EXPECT_TRUE(body->transform().Find("Mesh")->object().GetComponent<engine::Animation>()->IsPlaying(
            c.deathClip));
        // Two steps enclose the removal: a rat is still there after 9.9 seconds and gone after
        // 10.1, a stag after 7.9 and 8.1.
        Simulate(c.removalSeconds - 0.1f);
        EXPECT_NE(Find(c.deadName), nullptr) << c.name;
        Simulate(0.2f);
        EXPECT_EQ(Find(c.deadName), nullptr) << c.name;
    }
}

TEST_F(BotControllerTest, TheHorseHoldsItsDeathAndItsSounds) {
    ASSERT_TRUE(LoadWith(Animal("BotHorse", {50, 0, 0}, "", "Horse")));
    // Health below zero must count as death just as zero does, since a bite can take more than was
    // left.
    bot("BotHorse").healthCurrent = -3;
    Frames(1);
    // The horse's clips are set to loop on creation. Death has to change that, or the fall would
    // start over; clamped, the clip holds its last pose and still counts as playing after 3
    // seconds.
    EXPECT_EQ(clips("BotHorse").wrapMode, engine::WrapMode::ClampForever);
    Simulate(3);
    EXPECT_TRUE(clips("BotHorse").IsPlaying("Death"));
    EXPECT_EQ(owl().currentHorse, 1);
}

TEST_F(BotControllerTest, TheBoarPaysExperienceOnlyInsideTheZone) {
    for (const bool inside : {false, true}) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Animal("BotBoar", {50, 0, 0}, "", "Boar")));
        Frames(1);
        // The zone is set before the health drops, because the reward is settled in the frame that
        // notices the death.
        SetInZone(inside);
        const int32_t xp = info().XP;
        const int32_t gold = info().xpCurrency;
        bot("BotBoar").healthCurrent = 0;
        Frames(1);
        // Gold is paid on both sides of the border. Experience and the owl's boar counter need the
        // zone, while the side mission counts the kill either way.
        EXPECT_EQ(info().xpCurrency, gold + 45);
        EXPECT_EQ(info().XP, xp + (inside ? 45 : 0));
        EXPECT_EQ(owl().currentBoar, inside ? 1 : 0);
        EXPECT_EQ(missions().killCurrent, 1);
    }
}

TEST_F(BotControllerTest, AKindWithoutRewardStillCountsForTheSideMission) {
    ASSERT_TRUE(LoadWith(Animal("BotRaven", {50, 0, 0})));
    Frames(1);
    const int32_t gold = info().xpCurrency;
    bot("BotRaven").healthCurrent = 0;
    Frames(1);
    EXPECT_TRUE(bot("BotRaven").isded);
    EXPECT_EQ(info().xpCurrency, gold);
    // The raven has a counter on the owl, but its death must leave it at 0; only the side mission
    // takes note of the kill.
    EXPECT_EQ(owl().currentRaven, 0);
    EXPECT_EQ(missions().killCurrent, 1);
    EXPECT_FALSE(Sounding("get_goins"));
    // A kind without a reward follows the ordinary removal time of 8 seconds.
    Simulate(8.1f);
    EXPECT_EQ(Find("BotRaven"), nullptr);
}

TEST_F(BotControllerTest, AFrozenCompanionNeitherMovesNorDiesNorPays) {
    // Speed and turning are set above zero, so an unchanged position shows that the "Comp" tag
    // holds the animal and not a lack of speed.
    ASSERT_TRUE(
        LoadWith(Animal("BotWolf", {50, 0, 0}, R"("speedAnimal": 1, "turnSpeed": 30)", "Wolf", "Comp")));
    Frames(1);
    bot("BotWolf").healthCurrent = 0;
    const Vector3 at = Find("BotWolf")->transform().position();
    // Twelve seconds outlast both removal times of 8 and 10, so a death that went through would
    // have taken the body away by now.
    Simulate(12);
    ASSERT_NE(Find("BotWolf"), nullptr);
    EXPECT_FALSE(bot("BotWolf").isded);
    EXPECT_EQ(Find("BotWolf")->transform().position(), at);
    EXPECT_EQ(missions().killCurrent, 0);
}

TEST_F(BotControllerTest, NothingHappensOutsidePlay) {
    ASSERT_TRUE(
        LoadWith(Animal("Bot", {50, 0, 0}, R"("speedAnimal": 1)") + "," + Animal("Dead", {-50, 0, 0})));
    Frames(1);
    // This animal dies while play is still on, so its removal countdown has begun before the
    // pause.
    bot("Dead").healthCurrent = 0;
    Frames(1);
    gm().ChangeState("Pause");
    const Vector3 at = Find("Bot")->transform().position();
    const float deadTimer = bot("Dead").dedtimer;
    engine::Time::SetTimeScale(1);  // even if time ran on, the state keeps them still
    // Twelve seconds exceed the 8 a body normally lies; it is still there only because the timer
    // does not count outside play.
    Simulate(12);
    EXPECT_EQ(Find("Bot")->transform().position(), at);
    // The check stops the test here if the body is gone, since the next line dereferences it.
    ASSERT_NE(Find("Dead"), nullptr);
    EXPECT_FLOAT_EQ(bot("Dead").dedtimer, deadTimer);
}

TEST_F(BotControllerTest, AKillZoneMakesAnAnimalVanishWithoutReward) {
    ASSERT_TRUE(LoadWith(Animal("BotWolf", {50, 0, 0}) + R"(,
      {"name": "Pit", "tag": "DeadForAnimal", "transform": {"position": [50, 0, 0]},
       "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}]})"));
    Frames(2);
    // The animal is marked dead, yet neither the mission count nor the gold moves, so this path
    // must bypass the usual reward.
    EXPECT_TRUE(bot("BotWolf").isded);
    EXPECT_EQ(missions().killCurrent, 0);
    EXPECT_EQ(info().xpCurrency, 0);
    // The zone uses a shorter countdown of 3 seconds instead of 8: the body is present after 2.9
    // and gone after 3.1.
    Simulate(2.9f);
    EXPECT_NE(Find("BotWolf"), nullptr);
    Simulate(0.2f);
    EXPECT_EQ(Find("BotWolf"), nullptr);
}

TEST_F(BotControllerTest, FarAnimalsAndFoodRemoveThemselvesUnlessNeeded) {
    // Animals go between 119 and 121 units and are measured without height: the first row is about
    // 129 away in space and still stays. Food goes between 94 and 95 and height counts for it. The
    // iNeed flag overrides both limits, and an object with neither tag is not removed even at 500.
    struct Case {
        const char* tag;
        Vector3 position;
        bool needed;
        bool removed;
    } cases[] = {
        {"Animal", {119, 50, 0}, false, false},  {"Animal", {121, 0, 0}, false, true},
        {"Animal", {121, 0, 0}, true, false},    {"food", {94, 0, 0}, false, false},
        {"food", {0, 95, 0}, false, true},       {"food", {0, 95, 0}, true, false},
        {"Untagged", {500, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Animal(
            "Bot", c.position, std::string(R"("iNeed": )") + (c.needed ? "true" : "false"), "Wolf", c.tag)));
        // With the owl at the origin, the coordinates in the table are the distances along each
        // axis.
        MoveOwl({0, 0, 0});
        Frames(2);
        EXPECT_EQ(Find("Bot") == nullptr, c.removed) << c.tag << " " << c.position.x << " " << c.needed;
    }
}

TEST_F(BotControllerTest, AnAnimalThatCannotSwimTurnsBackAtWater) {
    // The pond fills the ground around the animal; the shore lies 0.5 ahead of its turned-back facing.
    ASSERT_TRUE(LoadWith(Animal("Bot", {0, 0, 0}, R"("turnSpeed": 0)") + R"(,
      {"name": "Pond", "tag": "water", "transform": {"position": [0, 0, 0]},
       "components": [{"type": "BoxCollider", "isTrigger": true, "size": [6, 2, 6]}]},
      {"name": "Swimmer", "tag": "Animal", "transform": {"position": [0, 0, 40]}, "components": [
       {"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "isTrigger": true},
       {"type": "BotController", "canBeInWater": true}]})"));
    // The frames let the pond's trigger be noticed. With a turn speed of 0, the half turn can only
    // come from the reaction to water.
    Frames(2);
    EXPECT_TRUE(bot().isInWater);
    EXPECT_NEAR(std::abs(engine::DeltaAngle(0, Yaw())), 180, 1e-2)
        << "the ray from inside the pond meets nothing";
    // The swimmer is put into the same pond: it must record the water like the other animal but
    // keep its heading, because canBeInWater is set.
    Find("Swimmer")->transform().SetPosition({0, 0, 0});
    const float swimmerYaw = Yaw("Swimmer");
    Frames(2);
    EXPECT_TRUE(bot("Swimmer").isInWater);
    EXPECT_FLOAT_EQ(Yaw("Swimmer"), swimmerYaw);
    // Leaving the pond has to clear the flag, or the animal would go on being treated as wading on
    // dry ground.
    Find("Bot")->transform().SetPosition({0, 0, 40});
    Frames(2);
    EXPECT_FALSE(bot().isInWater);
}

TEST_F(BotControllerTest, ProbesThatMeetWaterTurnByGrowingStepsUntilSomethingElse) {
    // The animal wades in facing +z and turns back to -z, where a bank lies 0.6 to 1 ahead.
    struct Case {
        const char* bankTag;
        float yaw;
    } cases[] = {
        // Probe 0 meets water (+0), probe 1 too (+24 to 204), probe 2 still (+48 to 252), then rays miss.
        {"water", 252},
        // Dry land ends the search at once.
        {"Untagged", 180},
    };
    for (const Case& c : cases) {
        FreshWorld();
        // The lake reaches 0.5 from the animal and ends before the bank begins at 0.6, so the
        // bank's tag alone separates the two rows. The turn speed of 0 keeps circling out of the
        // final angle.
        ASSERT_TRUE(LoadWith(Animal("Bot", {0, 0.2f, 0}, R"("turnSpeed": 0)") + R"(,
          {"name": "Lake", "tag": "water", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]}]},
          {"name": "Bank", "tag": ")" +
                             c.bankTag + R"(", "transform": {"position": [0, 0.2, -0.8]},
           "components": [{"type": "BoxCollider", "size": [3, 0.4, 0.4]}]})"));
        Frames(2);
        EXPECT_NEAR(Yaw(), c.yaw, 0.01f) << c.bankTag;
        EXPECT_TRUE(bot().isInWater);
    }
}

TEST_F(BotControllerTest, DrawsEveryTwelfthFrameOnlyEverWalkOrRun) {
    ASSERT_TRUE(LoadWith(Animal("Bot", {50, 0, 0})));
    // Starting idle makes the first draw of 1 or 2 visible as a change; the draws themselves never
    // lead back to idle. The animal is neither aggressive nor cowardly, so the owl does not
    // interfere with its state.
    bot().ChangeState(BotController::AIDLE);
    int runs = 0;
    int walks = 0;
    // The 2400 frames contain 200 draws. With 2 of 79 values changing the state, about five hits
    // are to be expected, which gives the final check something to find.
    for (int i = 0; i < 2400; ++i) {
        const int32_t before = bot().state;
        const int32_t drawBefore = bot().tmp_s;
        Frames(1);
        const bool drawFrame = engine::Time::frameCount() % 12 == 0;
        // Between draws both the number and the state must stand still, so a draw made on a wrong
        // frame fails here.
        if (!drawFrame) {
            EXPECT_EQ(bot().tmp_s, drawBefore);
            EXPECT_EQ(bot().state, before);
            continue;
        }
        EXPECT_GE(bot().tmp_s, 1);
        EXPECT_LE(bot().tmp_s, 79);
        if (bot().tmp_s == 1) ++runs;
        if (bot().tmp_s == 2) ++walks;
        // A draw of 1 means run and 2 means walk; the values from 3 to 79 keep the state the
        // animal had before, so it mostly carries on with what it was doing.
        const int32_t expected = bot().tmp_s == 1   ? BotController::ARUN
                                 : bot().tmp_s == 2 ? BotController::AWALK
                                                    : before;
        EXPECT_EQ(bot().state, expected);
    }
    EXPECT_GT(runs + walks, 0);
}

}  // namespace
}  // namespace quentest
