// ModelMeshes: part meshes, rigid parts merged into their moving ancestor, one call per moving part.
#include "GlTestContext.h"

#include "engine/render/ModelLoader.h"
#include "engine/render/ModelMeshes.h"
#include "engine/render/ModelPose.h"
#include "engine/render/Renderer3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Follows a model from single parts to draw calls. BuildPartMesh makes the mesh of one part,
// GroupRigidParts merges parts that no clip moves into the mesh of an anchor part, and ModelPose
// supplies the matrices that place them. ModelMeshes then adds the groups to a DrawList for
// Renderer3D to draw. Only the last test renders, so it alone builds on the GlTest fixture.
TEST(ModelPartMeshTest, ShapeSitsAtItsCentreInItsColour) {
    ModelPart leg;
    leg.shape = PrimitiveShape::Cylinder;
    leg.size = {0.2f, 1.0f, 0.2f};
    leg.centre = {0.0f, -0.5f, 0.0f};
    leg.colour = {0.5f, 0.25f, 0.0f, 1.0f};
    const MeshData mesh = BuildPartMesh(leg);
    float top = -1.0f;
    float bottom = 1.0f;
    for (const Vertex& v : mesh.vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
        EXPECT_EQ(v.colour, leg.colour);
    }
    // A leg 1 high with its centre at -0.5 reaches from -1 to 0, so turning the part about its
    // origin swings it from the top.
    EXPECT_NEAR(top, 0.0f, 1e-5f) << "the pivot is at the top of the leg";
    EXPECT_NEAR(bottom, -1.0f, 1e-5f);
}

ModelDefinition LoadExample() {
    auto loaded = LoadModelFile(QUEN_SOURCE_DIR "/assets/models/Example.json");
    EXPECT_TRUE(loaded) << loaded.Error();
    return loaded ? std::move(loaded).Value() : ModelDefinition{};
}

// Starts inverted and widens with each call to Grow, so one box can collect several meshes, each
// placed by its own matrix.
struct Box3 {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    void Grow(const MeshData& mesh, const glm::mat4& placed) {
        for (const Vertex& v : mesh.vertices) {
            const glm::vec3 p(placed * glm::vec4(v.position, 1.0f));
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
    }
};

TEST(GroupRigidPartsTest, PartsNoClipMovesRideInTheirMovingAncestorsMesh) {
    const ModelDefinition model = LoadExample();
    const std::vector<ModelPartGroup> groups = GroupRigidParts(model);
    std::vector<std::string> anchors;
    for (const ModelPartGroup& group : groups) anchors.push_back(model.parts[group.anchor].name);
    // Snout, ears and eyes never move on their own: they are part of the head's mesh.
    EXPECT_EQ(anchors, (std::vector<std::string>{"body", "head", "legFrontLeft", "legFrontRight",
                                                 "legBackLeft", "legBackRight", "tail"}));

    ModelPose pose(model);
    // A moment inside the walk is used because the rest pose would not show whether the merged
    // parts follow the head.
    const ClipSample walk[] = {{"walk", 0.3f, 1.0f}};
    const std::span<const glm::mat4> matrices = pose.Evaluate(walk);
    Box3 merged, separate;
    // The merged mesh is in the head's own space, so the head's matrix alone must place the snout,
    // ears and eyes too. The other box places each part by its own matrix, and both must cover the
    // same space.
    merged.Grow(groups[1].mesh, matrices[static_cast<std::size_t>(model.FindPart("head"))]);
    for (const char* name : {"head", "snout", "earLeft", "earRight", "eyeLeft", "eyeRight"}) {
        const auto part = static_cast<std::size_t>(model.FindPart(name));
        separate.Grow(BuildPartMesh(model.parts[part]), matrices[part]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(merged.min[axis], separate.min[axis], 1e-4f);
        EXPECT_NEAR(merged.max[axis], separate.max[axis], 1e-4f);
    }
}

TEST(GroupRigidPartsTest, AStillModelIsOneMeshAndTranslucentPartsStayApart) {
    const auto loaded = ParseModel(R"({"parts": [
        {"name": "trunk", "shape": "cylinder", "size": [0.3, 2, 0.3]},
        {"name": "crown", "parent": "trunk", "shape": "cone", "size": [2, 3, 2], "position": [0, 2, 0]},
        {"name": "mist", "parent": "crown", "shape": "sphere", "size": [3, 3, 3], "colour": "#ffffff80"}]})",
                                   "still");
    ASSERT_TRUE(loaded) << loaded.Error();
    const std::vector<ModelPartGroup> groups = GroupRigidParts(loaded.Value());
    ASSERT_EQ(groups.size(), 2u);
    // An anchor of -1 means that no moving part carries the group. Both groups have it here, so it
    // is the alpha of the mist, 0x80 or about 0.5, that keeps it out of the opaque mesh.
    EXPECT_EQ(groups[0].anchor, -1);
    EXPECT_EQ(groups[1].anchor, -1);
    EXPECT_EQ(groups[0].mesh.vertices.front().colour.a, 1.0f);
    EXPECT_LT(groups[1].mesh.vertices.front().colour.a, 1.0f);
}

class ModelMeshesTest : public GlTest {};

TEST_F(ModelMeshesTest, AHerdOfOneModelCostsOneDrawCallPerMovingPart) {
    const ModelDefinition model = LoadExample();
    const ModelMeshes meshes(model);
    ModelPose pose(model);
    auto renderer = Renderer3D::Create();
    ASSERT_TRUE(renderer) << renderer.Error();

    DrawList list;
    for (int i = 0; i < 6; ++i) {
        const ClipSample walk[] = {{"walk", 0.1f * static_cast<float>(i), 1.0f}};
        // The foxes stand 1.2 apart from x = -2.4, which puts the third one at x = 0, where the
        // middle pixel is read below.
        const glm::mat4 object = glm::translate(glm::mat4(1.0f), glm::vec3(-2.4f + 1.2f * i, -0.6f, 6.0f));
        // One pose serves the whole herd, so each result is handed over before the next Evaluate
        // replaces it.
        meshes.AddTo(list, pose.Evaluate(walk), object);
    }
    renderer.Value()->Render(Camera{}, SceneEnvironment{}, list, kViewWidth, kViewHeight);

    const std::size_t groups = meshes.Meshes().size();
    EXPECT_EQ(groups, 7u);
    // The cost depends on the groups and not on the herd: 7 groups and one further call make 8,
    // while the instances grow to 7 x 6 = 42.
    EXPECT_EQ(renderer.Value()->Stats().drawCalls, static_cast<int>(groups) + 1);
    EXPECT_EQ(renderer.Value()->Stats().instances, groups * 6);
    const glm::u8vec4 middle = Capture().At(kViewWidth / 2, kViewHeight / 2);
    EXPECT_FALSE(Near(middle, ToBytes(glm::vec4(SceneEnvironment{}.sky.horizon, 1.0f)), 10))
        << "a fox stands in the middle: " << Describe(middle);
}

}  // namespace
}  // namespace engine::test
