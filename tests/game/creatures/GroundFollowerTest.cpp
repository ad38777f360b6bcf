// GroundFollower: a creature stands on the terrain under it wherever it walks and leans its model with
// the slope, never more than its steepest lean.
#include "tests/common/SceneFixture.h"

#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quentest {
namespace {

using engine::Vector3;

class GroundFollowerTest : public SceneFixture {
protected:
    GroundFollowerTest() { engine::Project::Mutable().layers[8] = "terrain"; }

    /// A plane through the origin rising `rise` units per unit along +x, 20 x 20 units around the
    /// origin, and a creature at `at` turned by `heading` degrees.
    bool LoadOnSlope(float rise, Vector3 at, float heading) {
        const std::string h = std::to_string(10 * rise);
        const std::string row = "-" + h + ", 0, " + h;
        return Load(R"({"objects": [
          {"name": "Land", "layer": "terrain",
           "components": [{"type": "Terrain", "resolution": 3, "cellSize": 10, "origin": [-10, 0, -10],
                           "heights": [)" +
                    row + ", " + row + ", " + row + R"(]},
                          {"type": "TerrainCollider"}]},
          {"name": "Animal", "transform": {"position": [)" +
                    std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
                    R"(], "rotation": [0, )" + std::to_string(heading) + R"(, 0]},
           "components": [{"type": "GroundFollower", "model": {"ref": "Animal/Mesh"}}],
           "children": [{"name": "Mesh"}]}]})");
    }
    engine::Transform& Body() { return Find("Animal")->transform(); }
    /// Angle between the model's up and the world's, degrees.
    float Lean() {
        const Vector3 up = Find("Animal/Mesh")->transform().up();
        return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    }
};

TEST_F(GroundFollowerTest, StandsOnTheGroundUnderItAndLeansWithTheSlope) {
    const struct Case {
        const char* what;
        float rise;
        Vector3 at;
        float heading;
        float height, lean;
    } cases[] = {
        {"dropped from above", 0.5f, {2, 8, 0}, 0, 1, 26.57f},
        {"sunk into the slope", 0.5f, {2, -1, 0}, 0, 1, 26.57f},
        {"turned across the slope", 0.5f, {-4, -1, 3}, 90, -2, 26.57f},
        {"on level ground", 0, {3, 2, 3}, 0, 0, 0},
        {"on a cliff it cannot lean so far on", 2, {1, 3, 0}, 180, 2, 30},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOnSlope(c.rise, c.at, c.heading)) << c.what;
        Frames(1);
        EXPECT_NEAR(Body().position().y, c.height, 1e-3f) << c.what;
        EXPECT_NEAR(Lean(), c.lean, 0.05f) << c.what;
        EXPECT_NEAR(Body().up().y, 1, 1e-5f) << c.what << ": the body itself stays upright";
        if (c.rise > 0 && c.lean < 30) {
            // Leaning into the slope: the model's up points downhill along -x, like the ground's normal.
            EXPECT_LT(Find("Animal/Mesh")->transform().up().x, 0) << c.what;
        }
    }
}

TEST_F(GroundFollowerTest, FollowsTheGroundAsItWalksAndStaysPutWhereThereIsNone) {
    ASSERT_TRUE(LoadOnSlope(0.5f, {-8, 0, 0}, 90));
    for (int i = 0; i < 16; ++i) {
        Body().SetPosition(Body().position() + Vector3(1, 0, 0));
        Frames(1);
        EXPECT_NEAR(Body().position().y, Body().position().x * 0.5f, 1e-3f) << "walking uphill, at x " << i;
    }
    Body().SetPosition({40, 7, 0});
    Frames(1);
    EXPECT_EQ(Body().position().y, 7) << "off the terrain";
}

}  // namespace
}  // namespace quentest
