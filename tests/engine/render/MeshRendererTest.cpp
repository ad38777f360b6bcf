// MeshRenderer: which model it shows and which clips pose it, from a clip player or an animator.
#include "tests/common/SceneFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Loads small JSON scenes, steps a few frames and then asks each MeshRenderer for its model name
// and the clips that pose it. The answers can come from an Animation on the same object or on its
// parent, or from the states of an Animator. SetUp points the asset root at the source tree first,
// and Playing reduces the renderer's answer to plain clip names.
class MeshRendererTest : public quentest::SceneFixture {
protected:
    void SetUp() override { Assets::SetRoot(QUEN_SOURCE_DIR "/assets"); }

    std::vector<std::string> Playing(const std::string& path) {
        std::vector<PlayingClip> clips;
        // The path must name an object that has a MeshRenderer, because both results are used
        // directly.
        Find(path)->GetComponent<MeshRenderer>()->AppendPlaying(clips);
        std::vector<std::string> names;
        for (const PlayingClip& clip : clips) names.emplace_back(clip.clip);
        return names;
    }
};

TEST_F(MeshRendererTest, TheClipPlayerAboveNamesTheModelAndPosesIt) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Player", "components": [{"type": "Animation", "model": "Owl", "clip": "Owl_Idle_Stand"}],
         "children": [{"name": "MeshPlayer", "components": [{"type": "MeshRenderer"}]}]},
        {"name": "Crate", "components": [{"type": "MeshRenderer", "primitive": "Box"}]}]})"));
    Frames(2);
    // This renderer has no model of its own in the scene text, so the name and the clip must both
    // come from the parent's Animation.
    MeshRenderer& owl = *Find("Player/MeshPlayer")->GetComponent<MeshRenderer>();
    EXPECT_EQ(owl.ModelName(), "Owl");
    EXPECT_EQ(Playing("Player/MeshPlayer"), std::vector<std::string>{"Owl_Idle_Stand"});
    EXPECT_EQ(Find("Crate")->GetComponent<MeshRenderer>()->ModelName(), "");
    EXPECT_TRUE(Playing("Crate").empty());
}

TEST_F(MeshRendererTest, AnAnimatorsStatesPoseItTooAndItsModelIsNamedOnTheRenderer) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Wizard", "components": [{"type": "Animator", "graph": "Wizard"},
                                          {"type": "MeshRenderer", "model": "Wizard"}]}]})"));
    Frames(2);
    EXPECT_EQ(Playing("Wizard"), std::vector<std::string>{"idle"});
    Find("Wizard")->GetComponent<Animator>()->SetTrigger("Death");
    // The comparison below wants exactly one clip, so these frames must be enough for idle to have
    // dropped out entirely.
    Frames(30);
    EXPECT_EQ(Playing("Wizard"), std::vector<std::string>{"death"});
}

TEST_F(MeshRendererTest, ADisabledClipPlayerLeavesTheModelAtRest) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Fox", "components": [{"type": "Animation", "model": "Fox", "clip": "walk"}, {"type": "MeshRenderer"}]}]})"));
    Frames(2);
    Find("Fox")->GetComponent<Animation>()->SetEnabled(false);
    // No frame runs after the player is disabled, so the renderer has to notice the change when it
    // is asked. The model name must survive it.
    EXPECT_TRUE(Playing("Fox").empty());
    EXPECT_EQ(Find("Fox")->GetComponent<MeshRenderer>()->ModelName(), "Fox");
}

}  // namespace
}  // namespace engine::test
