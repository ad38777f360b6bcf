// Exact overlap tests between spheres, capsules and boxes.
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::OverlapAnswer;
using engine::Vector3;
using engine::WorldShape;

// Checks TestOverlap against a table of shape pairs with the answer expected for each. The box
// helper turns a yaw in degrees into a rotation about the Y axis, so one table can hold both
// straight and turned boxes. Every row is asked in both argument orders, because the answer must
// not depend on which shape comes first.
WorldShape Box(const Vector3& centre, const Vector3& half, float yawDegrees = 0) {
    const glm::mat3 axes = glm::mat3_cast(glm::angleAxis(glm::radians(yawDegrees), Vector3(0, 1, 0)));
    return engine::BoxShape(centre, axes, half);
}

TEST(WorldShapeTest, OverlapAnswersForEachPairOfKinds) {
    const WorldShape unitBall = engine::SphereShape({0, 0, 0}, 1);
    const WorldShape pole = engine::CapsuleShape({0, -2, 0}, {0, 2, 0}, 0.5f);
    struct Case {
        const char* what;
        WorldShape a;
        WorldShape b;
        OverlapAnswer answer;
    };
    // Most rows sit just to one side of touching, so a small error flips the answer. The ball
    // above the pole is 3.6 - 2 = 1.6 from its end, over the radii's 1.5. The ball off the corner
    // is sqrt(0.72² + 0.72²) = 1.018 away, over 1. The turned box reaches 1.414 along x and the
    // ball starts at 1.9 - 0.5 = 1.4, so they meet only because of the 45 degrees.
    const Case cases[] = {
        {"balls apart", unitBall, engine::SphereShape({2.01f, 0, 0}, 1), OverlapAnswer::No},
        {"balls overlapping", unitBall, engine::SphereShape({1.99f, 0, 0}, 1), OverlapAnswer::Yes},
        {"ball beside the pole's middle", engine::SphereShape({1.49f, 0.5f, 0}, 1), pole, OverlapAnswer::Yes},
        {"ball above the pole's end", engine::SphereShape({0, 3.6f, 0}, 1), pole, OverlapAnswer::No},
        {"crossed poles", engine::CapsuleShape({-2, 0, 0.9f}, {2, 0, 0.9f}, 0.5f), pole, OverlapAnswer::Yes},
        {"parallel poles apart", engine::CapsuleShape({1.01f, -2, 0}, {1.01f, 2, 0}, 0.5f), pole,
         OverlapAnswer::No},
        {"ball off a box corner", engine::SphereShape({1.72f, 1.72f, 0}, 1), Box({0, 0, 0}, {1, 1, 1}),
         OverlapAnswer::No},
        {"ball on a box face", engine::SphereShape({1.9f, 0, 0}, 1), Box({0, 0, 0}, {1, 1, 1}),
         OverlapAnswer::Yes},
        {"ball by a turned box", engine::SphereShape({1.9f, 0, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}, 45),
         OverlapAnswer::Yes},
        {"pole and box", pole, Box({0, 0, 0}, {1, 1, 1}), OverlapAnswer::AskBullet},
        {"boxes far apart", Box({0, 0, 0}, {1, 1, 1}), Box({5, 0, 0}, {1, 1, 1}), OverlapAnswer::No},
        {"boxes near", Box({0, 0, 0}, {1, 1, 1}), Box({1.5f, 0, 0}, {1, 1, 1}), OverlapAnswer::AskBullet},
        {"nothing", WorldShape{}, unitBall, OverlapAnswer::No},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TestOverlap(c.a, c.b), c.answer) << c.what;
        EXPECT_EQ(engine::TestOverlap(c.b, c.a), c.answer) << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace quentest
