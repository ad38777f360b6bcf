// DrawList: runs of one mesh merge as they are added; translucency comes from mesh or tint.
#include "GlTestContext.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Builds box meshes with a chosen vertex alpha, adds them to a DrawList in a set order and checks
// the batches and the flat instance array that result. Batches refer to meshes by address, so each
// test declares its meshes before the list that points at them.
Mesh Box(float alpha) {
    MeshBuilder builder;
    builder.AddBox(glm::mat4(1.0f), glm::vec3(1.0f), {1.0f, 1.0f, 1.0f, alpha});
    return Mesh(builder.Data());
}

class DrawListTest : public GlTest {};

TEST_F(DrawListTest, ConsecutiveCopiesOfAMeshShareABatch) {
    const Mesh a = Box(1.0f);
    const Mesh b = Box(1.0f);
    DrawList list;
    list.Add(a, glm::mat4(1.0f));
    list.Add(a, glm::mat4(2.0f));
    list.Add(b, glm::mat4(1.0f));
    // The mesh b came in between, so these two copies cannot rejoin batch 0 and open batch 2 at
    // instance 2 + 1 = 3. The tinted copy then adds one more, giving 2 + 1 + 2 + 1 = 6 instances.
    const InstanceData more[2] = {};
    list.AddInstances(a, more);
    list.Add(a, glm::mat4(1.0f), {1.0f, 1.0f, 1.0f, 0.5f});

    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches()[0].instanceCount, 2u);
    EXPECT_EQ(list.Batches()[1].mesh, &b);
    EXPECT_EQ(list.Batches()[2].firstInstance, 3u);
    EXPECT_FALSE(list.Batches()[2].translucent);
    EXPECT_TRUE(list.Batches()[3].translucent) << "a see-through tint makes its own translucent batch";
    EXPECT_EQ(list.Instances().size(), 6u);
    EXPECT_EQ(list.Instances()[1].model, glm::mat4(2.0f));

    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Instances().empty());
}

TEST_F(DrawListTest, TranslucentMeshesAndEmptyMeshes) {
    const Mesh glass = Box(0.3f);
    const Mesh empty;
    DrawList list;
    list.Add(glass, glm::mat4(1.0f));
    list.Add(empty, glm::mat4(1.0f));
    ASSERT_EQ(list.Batches().size(), 1u) << "empty meshes are not drawn";
    EXPECT_TRUE(list.Batches()[0].translucent);
}

}  // namespace
}  // namespace engine::test
