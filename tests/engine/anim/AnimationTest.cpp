// The clip player: play, cross-fade, wrap modes, speeds, unknown names and removal.
#include "tests/common/SceneFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Animation;
using engine::WrapMode;

// Checks the clip player on a bird with two looping clips, a once clip and a clamped one, whose
// lengths are chosen so that expected times can be worked out by hand. Tests start or fade clips,
// step frames of a fixed length, then read time, weight and playing state back from the player.
// SetUp loads the scene through SceneFixture and keeps a plain pointer to the player. TearDown
// restores the time scale and the asset root, which outlive a test.
class AnimationTest : public SceneFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [{"name": "Bird", "components": [{"type": "Animation", "clips": [
          {"name": "fly", "length": 1.0, "wrap": "loop"},
          {"name": "glide", "length": 2.0, "wrap": "loop"},
          {"name": "peck", "length": 1.0, "wrap": "once"},
          {"name": "fall", "length": 1.0, "wrap": "clamp"}]}]}]})"));
        anim = Find("Bird")->GetComponent<Animation>();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Assets::SetRoot(QUEN_ASSETS_DIR_FOR_TESTS);
    }

    Animation* anim = nullptr;
};

// No fade length is passed, so this pins the default: five frames (0.25 s) leave the old clip
// playing, and the sixth (0.3 s) ends it.
TEST_F(AnimationTest, CrossFadeStartsTheNewClipAtOnceAndStopsTheOldOneWhenTheFadeEnds) {
    anim->Play("fly");
    anim->CrossFade("glide");
    EXPECT_TRUE(anim->IsPlaying("glide"));
    EXPECT_TRUE(anim->IsPlaying("fly"));
    Frames(5, 0.05f);
    EXPECT_TRUE(anim->IsPlaying("fly"));
    std::vector<engine::PlayingClip> playing;
    anim->AppendPlaying(playing);
    ASSERT_EQ(playing.size(), 2u);
    // During a fade the two weights add up to 1, so the blend neither loses nor gains strength.
    EXPECT_NEAR(playing[0].weight + playing[1].weight, 1.0f, 1e-5f);
    Frames(1, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("fly"));
    EXPECT_TRUE(anim->IsPlaying("glide"));
    EXPECT_FLOAT_EQ((*anim)["glide"]->weight(), 1.0f);
}

TEST_F(AnimationTest, AClipEndingAmidOtherPlayingClipsLeavesTheOthersAdvancing) {
    anim->Play("glide");
    anim->CrossFade("peck", 2.0f);
    anim->CrossFade("fly", 2.0f);
    // peck, started second, ends by its own time after 1 s while glide fades out and fly in.
    Frames(5, 0.25f);
    EXPECT_FALSE(anim->IsPlaying("peck"));
    ASSERT_TRUE(anim->IsPlaying("glide"));
    ASSERT_TRUE(anim->IsPlaying("fly"));
    // After 1.25 s glide, 2 s long, has not wrapped, while fly, 1 s long, has looped once and
    // stands at 1.25 - 1 = 0.25.
    EXPECT_FLOAT_EQ(anim->State("glide")->time(), 1.25f);
    EXPECT_FLOAT_EQ(anim->State("fly")->time(), 0.25f);
    std::vector<engine::PlayingClip> playing;
    anim->AppendPlaying(playing);
    EXPECT_EQ(playing.size(), 2u);
    // Nine frames make 2.25 s, past the 2 s fade, so glide has faded out and fly carries the full
    // weight.
    Frames(4, 0.25f);
    EXPECT_FALSE(anim->IsPlaying("glide"));
    EXPECT_FLOAT_EQ(anim->State("fly")->weight(), 1.0f);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

// The calls cover the same six frames as a single cross-fade would. If each call started the fade
// afresh, fly would still be playing after the sixth.
TEST_F(AnimationTest, CrossFadingEveryFrameKeepsThePaceOfTheFadeUnderWay) {
    anim->Play("fly");
    for (int frame = 0; frame < 5; ++frame) {
        anim->CrossFade("glide");
        Frames(1, 0.05f);
    }
    EXPECT_TRUE(anim->IsPlaying("fly"));
    anim->CrossFade("glide");
    Frames(1, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("fly"));
    EXPECT_FLOAT_EQ(anim->State("glide")->weight(), 1.0f);
}

// Sixty frames pass, but their scaled time is zero. The new clip counts as started yet keeps
// weight 0, and the old one keeps weight 1 and does not move.
TEST_F(AnimationTest, NothingAdvancesWhileTimeScaleIsZero) {
    anim->Play("fly");
    engine::Time::SetTimeScale(0.0f);
    anim->CrossFade("glide");
    Simulate(1.0f);
    EXPECT_TRUE(anim->IsPlaying("fly"));
    EXPECT_FLOAT_EQ(anim->State("fly")->weight(), 1.0f);
    EXPECT_FLOAT_EQ(anim->State("glide")->weight(), 0.0f);
    EXPECT_FLOAT_EQ(anim->State("fly")->time(), 0.0f);
}

TEST_F(AnimationTest, PlayOfAPlayingClipGoesOnWithoutRewinding) {
    anim->Play("glide");
    Frames(2, 0.25f);
    anim->Play("glide");
    Frames(1, 0.25f);
    // Three frames of 0.25 s in all; a rewind at the second Play would leave 0.25 here.
    EXPECT_FLOAT_EQ(anim->State("glide")->time(), 0.75f);
}

TEST_F(AnimationTest, PlayStopsEveryOtherClipAndRewindsThem) {
    anim->Play("fly");
    Frames(1, 0.25f);
    anim->Play("glide");
    EXPECT_FALSE(anim->IsPlaying("fly"));
    // No frame runs after this Play, so the 0 below shows that fly does not resume from the 0.25 s
    // it had reached.
    anim->Play("fly");
    EXPECT_FLOAT_EQ(anim->State("fly")->time(), 0.0f);
}

// One row of the wrap-mode table: play the clip for a number of frames, then expect this playing
// state and clip time.
struct WrapCase {
    const char* name;
    const char* clip;
    int frames;  // of 0.25 s
    bool playing;
    float time;
};

class WrapModeTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, ClipTimeAtItsEnd) {
    const WrapCase& c = GetParam();
    anim->Play(c.clip);
    Frames(c.frames, 0.25f);
    EXPECT_EQ(anim->IsPlaying(c.clip), c.playing);
    EXPECT_FLOAT_EQ(anim->State(c.clip)->time(), c.time);
}

// Each clip here is 1 s long, so four frames of 0.25 s land exactly on its end. There the once
// clip stops and goes back to 0, while the clamped one stays at 1 and still counts as playing,
// even after 3 s. The loop's five frames make 1.25 s, which wraps to 0.25. The last argument turns
// the row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Modes, WrapModeTest,
                         ::testing::Values(WrapCase{"OnceBeforeItsEnd", "peck", 3, true, 0.75f},
                                           WrapCase{"OnceStopsAndRewinds", "peck", 4, false, 0.0f},
                                           WrapCase{"ClampHoldsTheLastFrame", "fall", 4, true, 1.0f},
                                           WrapCase{"ClampHoldsForEver", "fall", 12, true, 1.0f},
                                           WrapCase{"LoopStartsOver", "fly", 5, true, 0.25f}),
                         [](const auto& test) { return std::string(test.param.name); });

// The player's mode is taken up when a clip starts, not while it runs. The first peck therefore
// still ends after 1 s; the second loops, and its 1.25 s wrap to 0.25.
TEST_F(AnimationTest, PlayerWrapModeAppliesToClipsPlayedAfterwardsAndAClipsOwnModeWins) {
    anim->Play("peck");
    anim->wrapMode = WrapMode::Loop;
    Frames(4, 0.25f);
    EXPECT_FALSE(anim->IsPlaying("peck")) << "started before the change, so it stays a once clip";
    anim->Play("peck");
    Frames(5, 0.25f);
    EXPECT_TRUE(anim->IsPlaying("peck"));
    EXPECT_FLOAT_EQ(anim->State("peck")->time(), 0.25f);

    // The player's mode is still Loop here, so fly would stand at 0.5 after its 1.5 s. Its own
    // mode holds it at 1 instead.
    anim->State("fly")->wrapMode = WrapMode::ClampForever;
    anim->Play("fly");
    Frames(6, 0.25f);
    EXPECT_TRUE(anim->IsPlaying("fly"));
    EXPECT_FLOAT_EQ(anim->State("fly")->time(), 1.0f);
}

TEST_F(AnimationTest, TimeAdvancesWithScaledTimeTimesClipSpeed) {
    (*anim)["glide"]->speed = 2.0f;
    // Speed belongs to one clip: slowing fly leaves glide at 2.
    anim->SetSpeed("fly", 0.5f);
    EXPECT_FLOAT_EQ(anim->GetSpeed("glide"), 2.0f);
    engine::Time::SetTimeScale(0.5f);
    anim->Play("glide");
    Frames(2, 0.25f);
    // Two frames of 0.25 s, times time scale 0.5, times clip speed 2, give 0.5 s; over glide's
    // length of 2 s that is 0.25 normalized.
    EXPECT_FLOAT_EQ(anim->State("glide")->time(), 0.5f);
    EXPECT_FLOAT_EQ(anim->State("glide")->normalizedTime(), 0.25f);
}

// The unknown name is asked for in each of five frames, the way a game's update would do it, and
// must not fill the log. The clip already playing goes on, and the speed of an unknown clip reads
// as 1.
TEST_F(AnimationTest, AnUnknownClipIsOneWarningLineAndNothingElse) {
    anim->Play("fly");
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(anim->CrossFade("hover"));
        EXPECT_EQ(anim->State("hover"), nullptr);
        Frames(1);
    }
    EXPECT_EQ(CountLogged("has no clip \"hover\""), 1);
    EXPECT_TRUE(anim->IsPlaying("fly"));
    EXPECT_FALSE(anim->IsPlaying("hover"));
    EXPECT_FLOAT_EQ(anim->GetSpeed("hover"), 1.0f);
}

TEST_F(AnimationTest, DisablingOrRemovingThePlayerStopsEverything) {
    anim->Play("fly");
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
    anim->SetEnabled(true);
    anim->Play("fly");
    engine::Handle<Animation> handle(anim);
    world->Destroy(anim);
    // The handle is checked only after a frame has run, and it must then read as empty instead of
    // pointing at the removed player.
    Frames(1);
    EXPECT_FALSE(handle);
    Frames(3);  // nothing left that would step a removed player
}

// The "clip" key names the automatic clip. It plays right after loading and again after each
// reactivation, with no Play call and no frame in between.
TEST_F(AnimationTest, AutomaticClipPlaysWheneverThePlayerIsEnabled) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Eagle", "components": [{"type": "Animation", "clip": "soar",
      "clips": [{"name": "soar", "length": 1.0, "wrap": "loop"}]}]}]})"));
    auto* eagle = Find("Eagle")->GetComponent<Animation>();
    EXPECT_TRUE(eagle->IsPlaying("soar"));
    Find("Eagle")->SetActive(false);
    EXPECT_FALSE(eagle->IsPlaying("soar"));
    Find("Eagle")->SetActive(true);
    EXPECT_TRUE(eagle->IsPlaying("soar"));
}

TEST_F(AnimationTest, ModelClipsComeFromTheModelFileAndInlineClipsReplaceThem) {
    engine::Assets::SetRoot(QUEN_TEST_ASSETS);
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Bird", "components": [{"type": "Animation", "model": "Bird",
      "clips": [{"name": "land", "length": 3.0, "wrap": "loop"}, {"name": "sing", "length": 1.0}]}]}]})"));
    auto* bird = Find("Bird")->GetComponent<Animation>();
    std::vector<std::string> names;
    for (const engine::ClipState& state : bird->states()) names.push_back(state.name());
    // The inline "land" takes the place of the model's clip at the same position, and "sing",
    // which the model lacks, goes to the end. The untouched "die" keeps the wrap mode from the
    // model file.
    EXPECT_EQ(names, (std::vector<std::string>{"fly", "land", "die", "sing"}));
    EXPECT_FLOAT_EQ(bird->State("land")->length(), 3.0f);
    EXPECT_EQ(bird->State("die")->clipWrap(), WrapMode::ClampForever);
}

}  // namespace
}  // namespace quentest
