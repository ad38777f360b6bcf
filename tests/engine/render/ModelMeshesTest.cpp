// ModelMeshes: part meshes in the part's frame, and posed copies drawn one call per part.
#include "GlTestContext.h"

#include "engine/render/ModelLoader.h"
#include "engine/render/ModelMeshes.h"
#include "engine/render/ModelPose.h"
#include "engine/render/Renderer3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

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
    EXPECT_NEAR(top, 0.0f, 1e-5f) << "the pivot is at the top of the leg";
    EXPECT_NEAR(bottom, -1.0f, 1e-5f);
}

class ModelMeshesTest : public GlTest {};

TEST_F(ModelMeshesTest, AHerdOfOneModelCostsOneDrawCallPerPart) {
    const auto loaded = LoadModelFile(QUEN_SOURCE_DIR "/assets/models/Example.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    const ModelMeshes meshes(loaded.Value());
    ModelPose pose(loaded.Value());
    auto renderer = Renderer3D::Create();
    ASSERT_TRUE(renderer) << renderer.Error();

    DrawList list;
    for (int i = 0; i < 6; ++i) {
        const ClipSample walk[] = {{"walk", 0.1f * static_cast<float>(i), 1.0f}};
        const glm::mat4 object = glm::translate(glm::mat4(1.0f), glm::vec3(-2.4f + 1.2f * i, -0.6f, 6.0f));
        meshes.AddTo(list, pose.Evaluate(walk), object);
    }
    renderer.Value()->Render(Camera{}, SceneEnvironment{}, list, kViewWidth, kViewHeight);

    const std::size_t parts = loaded.Value().parts.size();
    EXPECT_EQ(renderer.Value()->Stats().drawCalls, static_cast<int>(parts) + 1);
    EXPECT_EQ(renderer.Value()->Stats().instances, parts * 6);
    const glm::u8vec4 middle = Capture().At(kViewWidth / 2, kViewHeight / 2);
    EXPECT_FALSE(Near(middle, ToBytes(glm::vec4(SceneEnvironment{}.sky.horizon, 1.0f)), 10))
        << "a fox stands in the middle: " << Describe(middle);
}

}  // namespace
}  // namespace engine::test
