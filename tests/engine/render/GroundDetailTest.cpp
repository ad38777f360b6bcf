// GroundDetail: props only near the eye, the same ones each time a place comes near, none in the water
// or on steep ground, shrinking toward the edge of the radius.
#include "tests/common/SceneFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/Terrain.h"
#include "engine/render/GroundDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

class GroundDetailTest : public quentest::SceneFixture {
protected:
    // 65 x 65 samples a unit apart from the origin: a lake (height -2) west of x = 20, a meadow (5) up to
    // x = 44, and a wall rising 3 units per unit east of it.
    void SetUp() override {
        std::string heights;
        for (int row = 0; row < 65; ++row) {
            for (int col = 0; col < 65; ++col) {
                const int h = col < 20 ? -2 : col <= 44 ? 5 : 5 + 3 * (col - 44);
                heights += (heights.empty() ? "" : ",") + std::to_string(h);
            }
        }
        ASSERT_TRUE(Load(R"({"objects": [
            {"name": "Ground", "components": [{"type": "Terrain", "resolution": 65, "heights": [)" +
                         heights + R"(]}]},
            {"name": "Detail", "components": [{"type": "GroundDetail", "models": ["GrassTuft", "Pebbles"],
              "radius": 16, "cellSize": 2, "perCell": 3, "minGroundHeight": 1, "maxSlope": 35}]}]})"));
        ground = Find("Ground")->GetComponent<Terrain>();
        detail = Find("Detail")->GetComponent<GroundDetail>();
    }
    std::vector<GroundDetail::Prop> Near(Vector3 eye) const {
        std::vector<GroundDetail::Prop> props;
        detail->Collect(
            *ground, eye, [](const Vector3&, float) { return true; }, props);
        return props;
    }

    const Terrain* ground = nullptr;
    GroundDetail* detail = nullptr;
};

TEST_F(GroundDetailTest, StrewsTheMeadowAroundTheEyeOnlyAndShrinksTowardTheEdge) {
    const Vector3 eye(32, 6, 32);
    const std::vector<GroundDetail::Prop> props = Near(eye);
    ASSERT_GT(props.size(), 100u);
    bool bothModels[2] = {false, false};
    for (const GroundDetail::Prop& prop : props) {
        const Vector3 at(prop.placed[3]);
        const float distance = glm::length(at - eye);
        EXPECT_LT(distance, 16.0f);
        EXPECT_GE(at.x, 20.0f) << "not in the lake";
        EXPECT_LE(at.x, 45.0f) << "not on the wall";
        EXPECT_NEAR(at.y, ground->SampleHeight(at.x, at.z), 0.1f);
        const float scale = glm::length(Vector3(prop.placed[1]));
        if (distance > 15.0f) {
            EXPECT_LT(scale, 0.5f) << "shrinking away at " << distance;
        }
        bothModels[prop.model] = true;
    }
    EXPECT_TRUE(bothModels[0] && bothModels[1]);
}

TEST_F(GroundDetailTest, APlaceHoldsTheSamePropsWhicheverWayTheEyeComesBack) {
    const auto inner = [](const std::vector<GroundDetail::Prop>& props) {
        // The props of the cells around (32, 32), which every eye below sees at full size.
        std::vector<Vector3> kept;
        for (const GroundDetail::Prop& prop : props) {
            const Vector3 at(prop.placed[3]);
            if (std::abs(at.x - 32) < 4 && std::abs(at.z - 32) < 4) kept.push_back(at);
        }
        return kept;
    };
    const std::vector<Vector3> first = inner(Near({32, 6, 32}));
    ASSERT_FALSE(first.empty());
    Near({60, 6, 60});
    EXPECT_EQ(inner(Near({34, 6, 30})), first);
    EXPECT_TRUE(Near({32, 60, 32}).empty()) << "nothing from high up";
}

}  // namespace
}  // namespace engine::test
