// The terrain's heights: sampling, loading, bad data, and ray casts that hit exactly what is sampled.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

using engine::Physics;
using engine::QueryTriggers;
using engine::Terrain;
using engine::Vector3;

// Checks that a terrain gives the same height two ways: SampleHeight works it out from the grid of
// samples, and a downward ray meets the collider built from them. The tests load an object named
// Land, which Land() looks up again on each call, and compare with heights worked out by hand.
// Further tests bring in heights from a file, from faulty fields and from code, and remove the
// terrain while its collider is still there.
class TerrainTest : public PhysicsFixture {
protected:
    // Dereferences both lookups unchecked, so a scene with a Terrain on an object named Land must
    // be loaded first.
    Terrain& Land() { return *Find("Land")->GetComponent<Terrain>(); }
};

// 4 x 4 samples 2 units apart, corner at (-3, 1, -3): the object sits at (-1, 1, -1), origin adds (-2, 0,
// -2).
const char* kHills = R"({"objects": [
  {"name": "Land", "layer": "terrain", "transform": {"position": [-1, 1, -1]},
   "components": [{"type": "Terrain", "resolution": 4, "cellSize": 2, "origin": [-2, 0, -2],
                   "heights": [0, 1, 0, 2,
                               3, 0, 1, 0,
                               0, 2, 4, 1,
                               1, 0, 0, 3]},
                  {"type": "TerrainCollider"}]}
]})";

TEST_F(TerrainTest, SampleHeightFollowsTheTwoTrianglesOfEachCell) {
    ASSERT_TRUE(Load(kHills));
    struct Case {
        float x, z, height;
    };
    // Cell (0, 0) (heights 0 1 / 3 0) is split from (row 0, col 1) to (row 1, col 0); cell (0, 1)
    // (heights 1 0 / 0 1) from (row 0, col 1) to (row 1, col 2).
    for (const Case c : {Case{-3, -3, 1}, Case{-1, -3, 2}, Case{-3, -1, 4}, Case{-1, -1, 1},
                         Case{-2.5f, -2.9f, 1 + 0.25f * 1 + 0.05f * 3},  // u + v below 1: near corner
                         Case{-1.2f, -1.4f, 1 + 0.1f * 3 + 0.2f * 1},    // u 0.9 + v 0.8: far corner
                         Case{0.2f, -2.6f, 1 + 1 - 0.6f + 0.2f},         // cell (0, 1), u 0.6 >= v 0.2
                         Case{-10, -10, 1}, Case{10, 10, 4}}) {
        // Rows run along z and columns along x, and the object's y of 1 is added: (-1, -3) is row
        // 0, column 1, so 1 + 1 = 2. Points outside take the nearest edge sample: (-10, -10) gives
        // 0 + 1 and (10, 10) gives 3 + 1.
        EXPECT_NEAR(Land().SampleHeight(c.x, c.z), c.height, 1e-4f) << c.x << ", " << c.z;
    }
    // Four samples a side make three cells, so 3 x 2 = 6.
    EXPECT_FLOAT_EQ(Land().worldSize(), 6.0f);
}

TEST_F(TerrainTest, RaysDownHitTheTerrainExactlyWhereSampleHeightSays) {
    ASSERT_TRUE(Load(kHills));
    // The terrain spans -3 to 3, so all of these rays must hit. The uneven strides land at
    // different places within the cells and so try both triangles.
    for (float x = -2.9f; x < 3.0f; x += 0.37f) {
        for (float z = -2.9f; z < 3.0f; z += 0.41f) {
            engine::RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({x, 20, z}, {0, -1, 0}, 40, hit)) << x << ", " << z;
            EXPECT_NEAR(hit.point.y, Land().SampleHeight(x, z), 1e-3f) << x << ", " << z;
            EXPECT_GT(hit.normal.y, 0.0f);
        }
    }
}

TEST_F(TerrainTest, TheOwlsFiveRayGroundTestHitsFromHalfAUnitAndMissesFromPointSeven) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Land", "layer": "terrain",
       "components": [{"type": "Terrain", "resolution": 3, "cellSize": 10, "origin": [-10, 0, -10],
                       "heights": [2, 2, 2, 2, 2, 2, 2, 2, 2]}, {"type": "TerrainCollider"}]},
      {"name": "Owl", "transform": {"position": [0, 2.5, 0]},
       "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.3}],
       "children": [{"name": "Reach", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 3}]}]}
    ]})"));
    // The mask holds the layer the fixture names "terrain", which keeps the owl's own sphere out
    // of the ray's way; its child trigger is left out by QueryTriggers::Ignore as well.
    const uint32_t ground = engine::Project::GetMask({"terrain"});
    // The centre and four points at the owl's radius of 0.3.
    const Vector3 offsets[] = {{0, 0, 0}, {0.3f, 0, 0}, {-0.3f, 0, 0}, {0, 0, 0.3f}, {0, 0, -0.3f}};
    for (const Vector3& offset : offsets) {
        // The ground is flat at 2. A ray of 0.6 from 2.5 ends at 1.9 and hits, while one from 2.7
        // ends at 2.1 and falls short.
        EXPECT_TRUE(
            Physics::Raycast(Vector3(0, 2.5f, 0) + offset, {0, -1, 0}, 0.6f, ground, QueryTriggers::Ignore));
        EXPECT_FALSE(
            Physics::Raycast(Vector3(0, 2.7f, 0) + offset, {0, -1, 0}, 0.6f, ground, QueryTriggers::Ignore));
    }
}

TEST_F(TerrainTest, HeightsLoadFromARawFileUnderAssets) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quen-terrain-test";
    std::filesystem::create_directories(root / "terrain");
    {
        // The inner block closes the stream, so the bytes are written out before Load reads the
        // file.
        std::ofstream file(root / "terrain" / "tiny.raw", std::ios::binary);
        // Little-endian 0.0, 1.0, 2.0, 3.0 as float32.
        const unsigned char bytes[] = {0, 0, 0, 0, 0, 0, 0x80, 0x3f, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40};
        file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    const std::string previousRoot = engine::Assets::Root();
    engine::Assets::SetRoot(root.string());
    const bool loaded = Load(R"({"objects": [{"name": "Land",
      "components": [{"type": "Terrain", "heightsFile": "terrain/tiny.raw"}, {"type": "TerrainCollider"}]}]})");
    // The asset root is global, so it is put back and the folder removed before the first
    // assertion can leave the test.
    engine::Assets::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
    ASSERT_TRUE(loaded);
    // The scene gives no resolution, so it must come from the file: four values make a 2 x 2 grid.
    EXPECT_EQ(Land().resolution, 2);
    EXPECT_FLOAT_EQ(Land().SampleHeight(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(Land().SampleHeight(1, 1), 3.0f);
    engine::RaycastHit hit;
    // The point lies on the diagonal where the cell's triangles meet, 0.9 + 0.1 = 1. The ray must
    // not slip through there, and the height is 0.9 x 1 + 0.1 x 2 = 1.1.
    ASSERT_TRUE(Physics::Raycast({0.9f, 10, 0.1f}, {0, -1, 0}, 20, hit));
    EXPECT_NEAR(hit.point.y, Land().SampleHeight(0.9f, 0.1f), 1e-4f);
}

TEST_F(TerrainTest, BadDataLogsOneErrorAndLeavesTheTerrainEmpty) {
    struct Case {
        const char* fields;
        const char* error;
    };
    for (const Case c :
         {Case{R"("resolution": 3, "heights": [1, 2, 3])",
               "Terrain Land: heights: expected 9 values, found 3"},
          Case{R"("heightsFile": "../secrets.raw")",
               "Terrain Land: heightsFile: \"../secrets.raw\" is not a path under assets/"},
          Case{R"("heightsFile": "/etc/passwd")", "is not a path under assets/"},
          Case{R"("heightsFile": "terrain/missing.raw")", "Terrain Land: heightsFile: cannot open"},
          Case{R"("resolution": 2, "heights": [1, 2, 3, 4], "cellSize": 0)",
               "Terrain Land: cellSize: must be above 0"}}) {
        // Each case counts its own messages, so those of the case before must go first.
        engine::Log::Clear();
        ASSERT_TRUE(Load(std::string(R"({"objects": [{"name": "Land", "transform": {"position": [0, 5, 0]},
          "components": [{"type": "Terrain", )") +
                         c.fields + R"(}, {"type": "TerrainCollider"}]}]})"));
        // The collider finds no heights either, but must not add a second message about the same
        // terrain.
        EXPECT_EQ(CountLogged("Terrain Land"), 1) << c.fields;
        EXPECT_TRUE(Logged(c.error)) << c.fields;
        EXPECT_FALSE(Land().HasHeights());
        // Without heights the sample falls back to the object's own y of 5, and the ray finds no
        // surface.
        EXPECT_FLOAT_EQ(Land().SampleHeight(0.5f, 0.5f), 5.0f);
        EXPECT_FALSE(Physics::Raycast({0.5f, 20, 0.5f}, {0, -1, 0}, 40));
    }
}

TEST_F(TerrainTest, NewHeightsRebuildTheCollider) {
    ASSERT_TRUE(Load(kHills));
    // No step runs before the ray, so the collider must follow the new heights by the time of the
    // query. The expected height is 7 plus the object's y of 1.
    Land().SetHeights(2, {7, 7, 7, 7});
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-2, 20, -2}, {0, -1, 0}, 40, hit));
    EXPECT_NEAR(hit.point.y, 8.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Land().SampleHeight(-2, -2), 8.0f);
    // The TerrainCollider stays behind, but without its terrain there is nothing left to hit.
    world->DestroyImmediate(Find("Land")->GetComponent<Terrain>());
    EXPECT_FALSE(Physics::Raycast({-2, 20, -2}, {0, -1, 0}, 40));
}

}  // namespace
}  // namespace quentest

namespace quentest {
namespace {

class TerrainUnloadTest : public PhysicsFixture {};

TEST_F(TerrainUnloadTest, UnloadingATerrainListedBeforeItsColliderLogsNothing) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Ground", "components": [
        {"type": "Terrain", "resolution": 2, "cellSize": 10, "heights": [0, 0, 0, 0]},
        {"type": "TerrainCollider"}]}]})"));
    Steps(1);
    // Drops what the first scene logged, so that the count below covers its unloading and the
    // empty scene alone.
    engine::Log::Clear();
    ASSERT_TRUE(Load(R"({"objects": []})"));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log when all is well.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0) << engine::Log::Lines().front().text;
}

}  // namespace
}  // namespace quentest
