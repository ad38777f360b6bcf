// Euler conventions, rotation helpers, random ranges and noise.
#include "tests/common/SceneFixture.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <set>

namespace quentest {
namespace {

using namespace engine;

// Components are compared as plain numbers within an absolute tolerance, so angles are not matched
// modulo 360. A result of 359.9999 against an expected 0 would fail, and callers have to give the
// wrapped form they expect.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Angles read back from a quaternion carry no sign: a pitch of -20 is reported as -20 + 360 = 340.
TEST(EulerTest, NegativePitchReadsBackWrapped) {
    ExpectNear(QuatToEuler(EulerToQuat({-20, 0, 0})), {340, 0, 0});
}

TEST(EulerTest, YawNinetyTurnsForwardToRight) {
    ExpectNear(EulerToQuat({0, 90, 0}) * kForward, {1, 0, 0});
}

// A pitch of 20 degrees lowers the unit forward vector by sin(20°), about 0.342, which passes the
// -0.3 bound. The wrong sign would give +0.342.
TEST(EulerTest, PositivePitchTiltsForwardDown) {
    EXPECT_LT((EulerToQuat({20, 0, 0}) * kForward).y, -0.3f);
}

// The comparison is between rotations and not angles, because several Euler triples can describe
// one rotation and the triple read back may differ from the one put in.
TEST(EulerTest, AnglesRoundTripInZxyOrder) {
    const Vector3 cases[] = {{10, 20, 30}, {350, 90.5f, 5}, {45, 270, 180}, {0, 0, 0}};
    for (const Vector3& e : cases) {
        const Quaternion q = EulerToQuat(e);
        const Quaternion back = EulerToQuat(QuatToEuler(q));
        // For unit quaternions a dot product of 1 or -1 means the same rotation, since q and -q
        // turn a vector alike. Hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
    }
}

TEST(EulerTest, RoundingHalvesGoToEven) {
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(RoundHalfEven(3.5f), 4.0f);
    // Rounding -0.5 to even may give negative zero, which compares equal to 0.0f, so the sign of
    // the zero is left open here.
    EXPECT_EQ(RoundHalfEven(-0.5f), 0.0f);
    EXPECT_EQ(RoundHalfEven(1.4f), 1.0f);
}

class TransformTest : public SceneFixture {};

// The pitch is applied about the object's own axis, after the yaw: yaw(90) * pitch(20). That is
// the same product EulerToQuat builds for {20, 90, 0}, so the angles read back unchanged. A pitch
// about the world axis would give another rotation.
TEST_F(TransformTest, RotateInSelfSpaceComposesWithCurrentRotation) {
    Object* o = world->CreateObject("o");
    o->transform().SetEulerAngles({0, 90, 0});
    o->transform().Rotate({20, 0, 0});
    ExpectNear(o->transform().eulerAngles(), {20, 90, 0});
    ExpectNear(o->transform().forward(), EulerToQuat({20, 90, 0}) * kForward);
}

TEST_F(TransformTest, TranslateInSelfSpaceAndChildFollowsParent) {
    Object* parent = world->CreateObject("p");
    Object* child = world->CreateObject("c", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 2});
    parent->transform().SetEulerAngles({0, 90, 0});
    // With a yaw of 90 the parent's own z axis is world x, so the step of 1 along z ends at (1, 0,
    // 0). The child sits 2 further along the same axis, at x = 1 + 2 = 3.
    parent->transform().Translate({0, 0, 1});
    ExpectNear(parent->transform().position(), {1, 0, 0});
    ExpectNear(child->transform().position(), {3, 0, 0});
    // Detaching keeps the world pose: the child takes over the position and the yaw it had through
    // its parent.
    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), {3, 0, 0});
    ExpectNear(child->transform().eulerAngles(), {0, 90, 0});
}

// LookAt takes a point to face, while LookRotation takes a direction. The Slerp check goes halfway
// from yaw 0 to yaw 90, which must equal yaw 45.
TEST_F(TransformTest, LookAtAndLookRotationFaceTheTarget) {
    Object* o = world->CreateObject("o");
    o->transform().LookAt(Vector3{0, 0, -5});
    ExpectNear(o->transform().forward(), {0, 0, -1});
    ExpectNear(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
    ExpectNear(Slerp(EulerToQuat({0, 0, 0}), EulerToQuat({0, 90, 0}), 0.5f) * kForward,
               EulerToQuat({0, 45, 0}) * kForward);
}

TEST(RandomTest, IntegerRangeExcludesUpperAndEmptyRangeGivesLower) {
    Prng rng(7);
    std::set<int> seen;
    // With 2000 draws over four values, a missing 0, 1, 2 or 3 or a stray 4 shows up in the set.
    // The fixed seed makes each run draw the same numbers.
    for (int i = 0; i < 2000; ++i) seen.insert(rng.Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(rng.Range(5, 5), 5);
    // A reversed range counts as empty and gives its first argument, just as Range(5, 5) does.
    EXPECT_EQ(rng.Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeReachesBothEnds) {
    Prng rng(1);
    float lo = 1, hi = 0;
    // The loop ends as soon as both exact ends have been drawn. The cap of 20 million draws only
    // bounds the time a generator that misses an end can take.
    for (int i = 0; i < 20000000 && (lo > 0 || hi < 1); ++i) {
        const float v = rng.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 1.0f);
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    // Random keeps its state behind static functions, unlike the separate Prng objects above, so
    // seeding again has to bring the sequence back to its start.
    Random::InitState(99);
    const int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_LE(SqrMagnitude(Random::insideUnitSphere()), 1.0f);
    EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
}

TEST(NoiseTest, PerlinIsSmoothAndWithinZeroToOne) {
    // The limits start swapped, so the first sample already replaces them wherever it lies between
    // 0 and 1.
    float lo = 1, hi = 0;
    for (int i = 0; i < 1000; ++i) {
        const float x = i * 0.137f, y = i * 0.071f;
        const float v = PerlinNoise(x, y);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        // A step of 0.001 may change the value by at most 0.01, which fails on jumps between
        // neighbouring noise cells.
        EXPECT_NEAR(PerlinNoise(x + 0.001f, y), v, 0.01f);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // Without this spread a constant function would pass the range and smoothness checks.
    EXPECT_GT(hi - lo, 0.5f);
    EXPECT_EQ(PerlinNoise(3.3f, 4.4f), PerlinNoise(3.3f, 4.4f));
}

// The 14 angles are combined on all three axes, which makes 14 * 14 * 14 = 2744 triples with four
// components each.
TEST(MathTest, EulerToQuatIsBitForBitTheProductOfTheThreeAxisTurns) {
    // Turns too small for their half-angle, endless or not a number as well as plain ones.
    const float angles[] = {0.0f,
                            -0.0f,
                            30.0f,
                            -45.0f,
                            90.0f,
                            179.5f,
                            360.0f,
                            1e-30f,
                            1e-45f,
                            -1e-40f,
                            720.5f,
                            -1e20f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float x : angles) {
        for (float y : angles) {
            for (float z : angles) {
                const Vector3 r = glm::radians(Vector3(x, y, z));
                // The rightmost factor acts first: roll about forward, then pitch about right,
                // then yaw about up. Changing the order changes the rotation.
                const Quaternion expected =
                    glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
                const Quaternion q = EulerToQuat({x, y, z});
                for (int i = 0; i < 4; ++i) {
                    // Bit patterns are compared because == treats 0.0 and -0.0 as equal and says
                    // that NaN differs from itself. Both would spoil an exact comparison.
                    EXPECT_EQ(std::bit_cast<uint32_t>(q[i]), std::bit_cast<uint32_t>(expected[i]))
                        << x << " " << y << " " << z << " component " << i;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quentest
