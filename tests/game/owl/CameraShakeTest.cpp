// CameraShake: the tremble around the start position, and its limits.
#include "tests/game/GameFixture.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/owl/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quentest {
namespace {

using engine::Vector3;

// These tests load two objects, A and B, at the same start position with the same shake settings,
// run frames, and compare where the objects are with where they began. LoadShakers builds the
// scene from optional extra JSON fields, so a test can switch off the radii or the speeds. Most
// checks follow A alone; B is there for the comparison between two shakers.
constexpr Vector3 kStart{4, 20, -7};

class CameraShakeTest : public GameFixture {
protected:
    // The fields are spliced in right after the type, so a non-empty string has to begin with a
    // comma or the JSON breaks.
    bool LoadShakers(const std::string& fields) {
        const std::string shaker = R"({"type": "CameraShake")" + fields + "}";
        return Load(R"({"objects": [
          {"name": "A", "transform": {"position": [4, 20, -7]}, "components": [)" +
                    shaker + R"(]},
          {"name": "B", "transform": {"position": [4, 20, -7]}, "components": [)" +
                    shaker + "]}]}");
    }
    Vector3 At(const char* path) { return Find(path)->transform().position(); }
};

TEST_F(CameraShakeTest, TheObjectTremblesOnWorldXAndYWithinBothRadiiAndNeverDrifts) {
    ASSERT_TRUE(LoadShakers(""));
    float largest = 0;
    bool moved = false;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        const Vector3 offset = At("A") - kStart;
        EXPECT_EQ(offset.z, 0);
        largest = std::max({largest, std::abs(offset.x), std::abs(offset.y)});
        // Without this check a shake that never moved would also satisfy the upper limit below.
        moved = moved || std::abs(offset.x) > 0.5f;
    }
    EXPECT_TRUE(moved);
    // The radii add up to 3.5. Noise can slip a little past 1, so a tenth is added and the limit
    // becomes 3.85.
    EXPECT_LE(largest, 3.5f * 1.1f) << "3 from the large layer and 0.5 from the small one";
    EXPECT_EQ(Get<game::CameraShake>("A")->initPos, kStart);
}

TEST_F(CameraShakeTest, WithBothRadiiZeroTheObjectStaysPut) {
    ASSERT_TRUE(LoadShakers(R"(, "bigRadius": 0, "smallRadius": 0)"));
    Simulate(2);
    EXPECT_EQ(At("A"), kStart);
}

TEST_F(CameraShakeTest, WithBothSpeedsZeroTheOffsetIsConstant) {
    ASSERT_TRUE(LoadShakers(R"(, "bigSpeed": 0, "smallSpeed": 0)"));
    // The first frame applies the constant offset, so the reference has to be taken after it and
    // not at kStart.
    Frames(1);
    const Vector3 first = At("A");
    Simulate(2);
    EXPECT_EQ(At("A"), first);
}

TEST_F(CameraShakeTest, TwoShakersDoNotMoveInStep) {
    ASSERT_TRUE(LoadShakers(""));
    Simulate(1);
    EXPECT_GT(glm::length(At("A") - At("B")), 1e-3f);
}

TEST_F(CameraShakeTest, TheShakeStandsStillWithGameTime) {
    ASSERT_TRUE(LoadShakers(""));
    Frames(2);
    engine::Time::SetTimeScale(0);
    const Vector3 before = At("A");
    Frames(10);
    EXPECT_EQ(At("A"), before);
}

}  // namespace
}  // namespace quentest
