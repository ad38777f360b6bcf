// PlayerController's flight: steps and glide, speed and energy, climbing and the ground, attitude, run,
// jump.
#include "tests/game/owl/OwlFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Sounder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quentest {
namespace {

using engine::Vector3;

// Full energy: 6 + 5 units per second, so the base step B is 11 x 0.02 along +z.
constexpr float kFullSpeedStep = 11 * 0.02f;
// inertia 2: the glide loses 0.02 / 2 per axis per step.
constexpr float kGlideDecay = 0.01f;

// Tests set the joystick, the height slider or a timer, run physics steps of 0.02 s and measure
// how the body moved. Forward flight leaves a glide in currentInertia, which carries the owl on
// later steps and shrinks by kGlideDecay each time.
class PlayerController_FlightTest : public OwlFixture {
protected:
    /// World displacement of the body over `steps` physics steps.
    Vector3 Moved(int steps) {
        const Vector3 before = body().position();
        Step(steps);
        return body().position() - before;
    }
    // Each box measures 2 on a side, so its faces lie 1 from the centre `at`: a box at y 8.5 has
    // its top at 9.5, half a unit below an owl at y 10.
    static std::string Box(const Vector3& at, const char* layer = "terrain", bool trigger = false) {
        return R"({"name": "Box", "layer": ")" + std::string(layer) + R"(", "transform": {"position": [)" +
               std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) +
               R"(]}, "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": )" +
               (trigger ? "true" : "false") + "}]}";
    }
    // Angles run from 0 to 360, so a nose 20 degrees up reads as 340. Comparisons near 0 therefore
    // go through DeltaAngle.
    float Pitch() { return body().eulerAngles().x; }
    float Roll() { return body().eulerAngles().z; }
};

TEST_F(PlayerController_FlightTest, TheJoystickChoosesTheStepTheGlideAndTheMotionState) {
    struct Case {
        float y;
        float moved, glide;
        int animstate;
    } cases[] = {
        {1.0f, 2 * kFullSpeedStep / 1.2f, kFullSpeedStep / 1.2f - kGlideDecay, 1},
        {0.5f, 2 * kFullSpeedStep * 0.5f / 1.8f, kFullSpeedStep * 0.5f / 1.8f - kGlideDecay, 2},
        {0.8f, 0, 0, 0},
        {-1.0f, -2 * kFullSpeedStep / 5, 0, 5},
    };
    // At full stick the step is 0.22 / 1.2 = 0.1833. The body moves twice that, 0.3667, and keeps
    // 0.1833 - 0.01 = 0.1733 as glide. Half stick divides by 1.8 instead, and backward flight by 5
    // without leaving a glide. Exactly 0.8 adds no step, so an owl fresh from loading stays where
    // it is.
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        Joy(0, c.y);
        const Vector3 moved = Moved(1);
        EXPECT_NEAR(moved.z, c.moved, 1e-5f) << c.y;
        EXPECT_NEAR(moved.x, 0, 1e-6f) << c.y;
        EXPECT_NEAR(moved.y, 0, 1e-6f) << c.y;
        EXPECT_NEAR(owl().currentInertia.z, c.glide, 1e-6f) << c.y;
        EXPECT_EQ(owl().animstate, c.animstate) << c.y;
    }
}

TEST_F(PlayerController_FlightTest, ExactlyPointEightForwardOnlyGlidesOnTheCarriedStep) {
    ASSERT_TRUE(LoadOwl());
    Joy(0, 1);
    Step(5);
    // Read before the stick changes: the next step must move the body by exactly this much and
    // only then shrink it by one decay.
    const float carried = owl().currentInertia.z;
    Joy(0, 0.8f);
    EXPECT_NEAR(Moved(1).z, carried, 1e-5f);
    EXPECT_NEAR(owl().currentInertia.z, carried - kGlideDecay, 1e-6f);
}

TEST_F(PlayerController_FlightTest, ReleasedForwardFlightGlidesOnAndDiesOutLinearly) {
    ASSERT_TRUE(LoadOwl());
    Joy(0, 1);
    Step(10);
    Joy(0, 0);
    // Ten steps forward leave the same glide as one, 0.1733, since each step sets it anew and does
    // not pile it up.
    float expected = kFullSpeedStep / 1.2f - kGlideDecay;
    int glidingSteps = 0;
    for (int i = 0; i < 30; ++i, expected = std::max(expected - kGlideDecay, 0.0f)) {
        const float moved = Moved(1).z;
        EXPECT_NEAR(moved, expected, 1e-5f) << "step " << i;
        glidingSteps += moved > 0 ? 1 : 0;
    }
    // 0.1733 shrinks by 0.01 a step, so the moves run 0.1733, 0.1633 and so on down to 0.0033.
    // That makes 18 steps, and the next value is held at 0.
    EXPECT_EQ(glidingSteps, 18);
    EXPECT_EQ(owl().currentInertia, Vector3(0));
    EXPECT_EQ(owl().animstate, 0);
}

TEST_F(PlayerController_FlightTest, BackwardFlightLeavesNoGlide) {
    ASSERT_TRUE(LoadOwl());
    Joy(0, -1);
    EXPECT_LT(Moved(10).z, 0);
    Joy(0, 0);
    // Compared exactly, since even a small leftover glide would show up within the five steps.
    EXPECT_EQ(Moved(5), Vector3(0));
}

TEST_F(PlayerController_FlightTest, SpeedGrowsWithEnergyByUpToFive) {
    struct Case {
        int32_t energy;
        float speed;
    } cases[] = {{100, 11}, {50, 8.5f}, {0, 6}, {99, 10.95f}, {1, 6.05f}};
    // The speed is 6 + 5 * energy / 100. The cases 99 and 1 need the fraction: 10.95 and 6.05
    // would be lost if the division were done in whole numbers.
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        Joy(0, 1);
        owl().energyCurrent = c.energy;
        Step(1);
        EXPECT_NEAR(owl().runSpeed, c.speed, 1e-5f) << c.energy;
    }
}

TEST_F(PlayerController_FlightTest, EnergyComesBackAtRestAndGoesInFastForwardFlightOnly) {
    struct Case {
        float x, y;
        int32_t start;
        int steps;
        int32_t after;
    } cases[] = {
        {0, 0, 50, 50, 62},      // +2 every 8 steps (0.16 s is the first count above 0.15 s)
        {0, 0, 99, 8, 100},      // never above the maximum
        {0, 1, 50, 105, 48},     // -1 a second
        {0, 0.6f, 50, 105, 48},  // above half deflection
        {0, 0.5f, 50, 105, 50},  // not above it
        {1, 0, 50, 105, 50},     // sideways
        {0, -1, 50, 105, 50},    // backward
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        Joy(c.x, c.y);
        owl().energyCurrent = c.start;
        // The energy clock starts at 0, so the step counts in the table hold: 50 steps contain six
        // full runs of 8, giving 6 * 2 = 12. 105 steps are 2.1 s, enough for two losses of 1 but
        // not for a third.
        owl().tenergy = 0;
        Step(c.steps);
        EXPECT_EQ(owl().energyCurrent, c.after) << c.x << ", " << c.y;
    }
}

TEST_F(PlayerController_FlightTest, AGroundedOwlCannotDescendButCanAlwaysClimb) {
    struct Case {
        bool ground;
        float slider;
        int direction;
    } cases[] = {{true, -1, 0}, {true, 1, 1}, {false, -1, -1}, {false, 1, 1}, {true, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl(c.ground ? Box({0, 8.5f, 0}) : ""));
        // Confirms the starting condition before the slider moves, so a wrong result below comes
        // from the climb and not from the ground test.
        ASSERT_EQ(owl().IsGrounded(), c.ground);
        height().SetValue(c.slider);
        const float dy = Moved(1).y;
        // A grounded owl must not sink at all, hence the exact 0. At full energy a free step is 11
        // / 25 = 0.44 up or down.
        if (c.direction == 0) {
            EXPECT_EQ(dy, 0) << c.ground << " " << c.slider;
        } else {
            // One step climbs or sinks runSpeed / 25 along the body's up axis.
            EXPECT_NEAR(dy, c.direction * 11 / 25.0f, 0.01f) << c.ground << " " << c.slider;
        }
    }
}

TEST_F(PlayerController_FlightTest, TheGroundTestLooksDownAndAlongTheFourLevelAxesOnTheTerrainLayer) {
    struct Case {
        Vector3 box;
        const char* layer;
        bool trigger;
        bool grounded;
    } cases[] = {
        // Boxes of 2 x 2 x 2 whose near face lies 0.5 (or 0.7) from the body's centre at (0, 10, 0).
        {{0, 8.5f, 0}, "terrain", false, true},   {{0, 10, 1.5f}, "terrain", false, true},
        {{0, 10, -1.5f}, "terrain", false, true}, {{1.5f, 10, 0}, "terrain", false, true},
        {{-1.5f, 10, 0}, "terrain", false, true}, {{0, 11.5f, 0}, "terrain", false, false},
        {{0, 8.3f, 0}, "terrain", false, false},  {{0, 8.5f, 0}, "Default", false, false},
        {{0, 8.5f, 0}, "terrain", true, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl(Box(c.box, c.layer, c.trigger)));
        // Asked straight after loading, with no step in between. The failing cases each differ
        // from a grounded one in a single way: the box is above, 0.7 away, on another layer or a
        // trigger.
        EXPECT_EQ(owl().IsGrounded(), c.grounded) << c.box.x << ", " << c.box.y << ", " << c.box.z << " "
                                                  << c.layer << (c.trigger ? " trigger" : "");
    }
}

TEST_F(PlayerController_FlightTest, FlyingNoseDownAlongTheGroundKeepsTheOwlOnTopOfIt) {
    ASSERT_TRUE(LoadOwl(R"({"name": "Field", "layer": "terrain", "transform": {"position": [0, 4, 0]},
        "components": [{"type": "BoxCollider", "size": [200, 2, 200]}]})"));
    height().SetValue(-1);
    Joy(0, 1);
    // Higher than the owl ever gets here, so the first step already replaces it.
    float lowest = 100;
    for (int i = 0; i < 200; ++i) {
        Step(1);
        lowest = std::min(lowest, body().position().y);
    }
    // The field is centred at y 4 and 2 high, so its top is at 5; with the radius of 0.5 the body
    // rests at 5.5. Sinking about 0.44 a step from y 10, the owl gets there early and spends most
    // of the 200 steps on the ground.
    EXPECT_NEAR(lowest, 5.5f, 1e-4f) << "the body's radius above the field's top";
    EXPECT_TRUE(owl().IsGrounded());
    EXPECT_GT(body().position().z, 50) << "and it goes on flying";
}

TEST_F(PlayerController_FlightTest, FlyingIntoAHillsideLiftsTheOwlOverIt) {
    // The box spans y 9 to 11 and z 2.5 to 4.5, right in the way of an owl at y 10. Ten steps of
    // about 0.37 reach past its near side, and the top plus the radius gives 11.5.
    ASSERT_TRUE(LoadOwl(Box({0, 10, 3.5f})));
    Joy(0, 1);
    Step(10);
    EXPECT_NEAR(body().position().y, 11.5f, 1e-4f) << "on top of the box";
    EXPECT_GT(body().position().z, 2.5f);
}

TEST_F(PlayerController_FlightTest, TheNoseSettlesUpWhileClimbingDownWhileDescendingAndLevelsOut) {
    ASSERT_TRUE(LoadOwl());
    height().SetValue(1);
    // All three phases run on the same owl, so the descent starts with the nose still up and has
    // to swing through about 40 degrees within 150 steps, or 3 s.
    Step(150);
    EXPECT_LE(std::abs(engine::DeltaAngle(Pitch(), 340)), 1.5f) << Pitch();
    height().SetValue(-1);
    Step(150);
    EXPECT_LE(std::abs(engine::DeltaAngle(Pitch(), 20)), 1.5f) << Pitch();
    height().SetValue(0);
    Step(150);
    EXPECT_LE(std::abs(engine::DeltaAngle(Pitch(), 0)), 1.0f) << Pitch();
}

TEST_F(PlayerController_FlightTest, TheWingsLevelOutFromEitherSide) {
    // 330 is a roll of 30 to the other side. 0.6 already lies within the tolerance and shows that
    // a nearly level owl is not tipped out of it again.
    for (float roll : {30.0f, 330.0f, 0.6f}) {
        ASSERT_TRUE(LoadOwl());
        body().SetEulerAngles({0, 0, roll});
        Step(100);
        EXPECT_LE(std::abs(engine::DeltaAngle(Roll(), 0)), 1.0f) << roll << " -> " << Roll();
    }
}

TEST_F(PlayerController_FlightTest, TurningFollowsTheSidewaysDeflectionPerStep) {
    struct Case {
        float x;
        int steps;
        float heading;
        int animstate;
    } cases[] = {{0.5f, 10, 10, 0}, {-1, 20, 320, 5}, {0.6f, 5, 6, 5}, {0.59f, 1, 1.18f, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        Joy(c.x, 0);
        Step(c.steps);
        // Each step turns by 2 degrees times the deflection: 0.5 * 2 * 10 = 10, and -1 * 2 * 20 =
        // -40, which reads as 320. State 5 begins at a deflection of 0.6; at 0.59 the state stays
        // 0.
        EXPECT_NEAR(body().eulerAngles().y, c.heading, 1e-3f) << c.x;
        EXPECT_EQ(owl().animstate, c.animstate) << c.x;
    }
}

TEST_F(PlayerController_FlightTest, TheRunBoostCostsEnergyAndWaterAndDoublesTheStep) {
    struct Case {
        int32_t energy, water;
        bool boosted;
    } cases[] = {{9, 50, false}, {50, 4, false}, {10, 5, true}, {100, 100, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        owl().energyCurrent = c.energy;
        owl().waterCurrent = c.water;
        owl().PlayerRun();
        // The state becomes 8 even when the boost is refused. The boost needs at least 10 energy
        // and 5 water, and exactly that much is enough.
        EXPECT_EQ(owl().animstate, 8);
        EXPECT_EQ(owl().energyCurrent, c.boosted ? c.energy - 10 : c.energy);
        EXPECT_EQ(owl().waterCurrent, c.boosted ? c.water - 5 : c.water);
        EXPECT_EQ(owl().speedFocus, c.boosted ? 2 : 1);
        EXPECT_EQ(owl().speedTimer, c.boosted ? 5 : 0);
        Joy(0, 1);
        const float moved = Moved(1).z;
        // runSpeed is read after the step, because the price has already lowered the energy it
        // depends on. From 100 the owl is left with 90, a speed of 10.5 and a move of 2 * 10.5 *
        // 0.02 * 2 / 1.2 = 0.7.
        EXPECT_NEAR(moved, 2 * owl().runSpeed * 0.02f * owl().speedFocus / 1.2f, 1e-5f);
    }
}

TEST_F(PlayerController_FlightTest, TheBoostEndsAfterFiveSeconds) {
    ASSERT_TRUE(LoadOwl());
    owl().PlayerRun();
    // Stops at 4.9 s and then at 5.1 s, on either side of the end, so that rounding in the summed
    // frame times does not matter.
    Simulate(4.9f);
    EXPECT_EQ(owl().speedFocus, 2);
    Simulate(0.2f);
    EXPECT_EQ(owl().speedFocus, 1);
    EXPECT_EQ(owl().speedTimer, 0);
}

TEST_F(PlayerController_FlightTest, AJumpHopsTowardTheTargetWithTheHitClipAndASound) {
    ASSERT_TRUE(LoadOwl());
    auto* rigidbody = Get<engine::Rigidbody>("Player");
    auto* anim = Get<engine::Animation>("Player/MeshPlayer");
    owl().PlayerJump();
    EXPECT_TRUE(owl().isJump);
    EXPECT_FLOAT_EQ(owl().jumpf, 1.5f);
    EXPECT_EQ(owl().animstate, 7);
    // Read before any frame runs: 4 up and 4 forward, not yet changed by gravity or by the
    // animation update that clears isJump.
    EXPECT_EQ(rigidbody->velocity(), Vector3(0, 4, 4));
    EXPECT_TRUE(anim->IsPlaying("getHit"));
    EXPECT_EQ(anim->State("getHit")->wrapMode, engine::WrapMode::Once);
    EXPECT_TRUE(game::Sounder::Instance->IsPlaying("horse_jump"));
}

TEST_F(PlayerController_FlightTest, ANewJumpNeedsOneAndAHalfSecondsSinceTheLast) {
    struct Case {
        float frameTime;
        int frames;
        bool jumps;
    } cases[] = {{0.35f, 4, false}, {0.25f, 6, true}, {0.5f, 2, false}, {0.5f, 3, true}};
    // 4 * 0.35 = 1.4 s is too short, while 6 * 0.25 and 3 * 0.5 make exactly 1.5 s and are enough.
    // Both frame times are exact in binary, so the timer lands on 0 without rounding.
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        auto* rigidbody = Get<engine::Rigidbody>("Player");
        owl().PlayerJump();
        Frames(c.frames, c.frameTime);
        EXPECT_FALSE(owl().isJump) << "the animation update clears the flag";
        // Clears what is left of the first jump, so any velocity seen afterwards comes from the
        // second.
        rigidbody->SetVelocity(Vector3(0));
        owl().PlayerJump();
        EXPECT_EQ(rigidbody->velocity(), c.jumps ? Vector3(0, 4, 4) : Vector3(0))
            << c.frameTime * c.frames << " s";
        EXPECT_EQ(owl().isJump, c.jumps);
    }
}

TEST_F(PlayerController_FlightTest, NothingMovesUnderItsOwnPowerWhileAnAttackOrAMealRuns) {
    for (bool eating : {false, true}) {
        ASSERT_TRUE(LoadOwl());
        Joy(0, 1);
        (eating ? owl().eatf : owl().attackf) = 100;
        // The timer starts at 100, far more than one step can use up even at the meal timer's 16
        // per second.
        EXPECT_NEAR(Moved(1).z, 0, 1e-6f);
    }
}

TEST_F(PlayerController_FlightTest, NoMovementOutsidePlay) {
    ASSERT_TRUE(LoadOwl());
    Joy(0, 1);
    // Writes the state directly instead of going through ChangeState, so the flight code has
    // nothing but this value to go by.
    game::GameManager::Instance->gameState = game::GameState::Pause;
    EXPECT_EQ(Moved(5), Vector3(0));
}

}  // namespace
}  // namespace quentest
