// PlayerController's animation: the timers, the clip per motion state and the attack sound.
#include "tests/game/owl/OwlFixture.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Sounder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quentest {
namespace {

// Checks which clip, speed and sound the owl's animation update gives for each motion state, and
// how its timers run down. Some tests set animstate and call AnimUpdate() themselves to see one
// update alone; others run Frames() or Step() and let the game loop call it. The table-driven
// tests load the owl again for each case, so that no pose or timer reaches the next one.
constexpr const char* kSlow = "Owl_Flying_Wing_Beat_Slow";
constexpr const char* kFast = "Owl_Flying_Wing_Beat_Fast_Wing";
constexpr const char* kLanding = "Owl_Flying_Landing";
constexpr const char* kGlide = "Owl_Flying_Glide";
constexpr const char* kBefore = "Owl_Idle_LookAround";

class PlayerController_AnimationTest : public OwlFixture {
protected:
    engine::Animation& anim() { return *Get<engine::Animation>("Player/MeshPlayer"); }
    int AttackSoundsPlaying() {
        int playing = 0;
        // Counts sources instead of asking whether the clip sounds, so that overlapping plays of
        // one clip show up. Empty slots are skipped by the null test.
        for (const auto& source : game::Sounder::Instance->sources)
            playing += source && source->clip == "owl_attack" && source->isPlaying() ? 1 : 0;
        return playing;
    }
};

TEST_F(PlayerController_AnimationTest, EachMotionStateHasItsClipAndPace) {
    struct Case {
        int animstate;
        const char* clip;
        float speed;
        /// Played outright (the clip before stops at once) rather than cross-faded.
        bool outright;
    } cases[] = {
        {0, kSlow, 1, false},    {1, kFast, 10, false},  {2, kSlow, 1, false},    {3, kSlow, 1.3f, false},
        {4, kLanding, 2, false}, {5, kSlow, 1, true},    {6, kSlow, 1, false},    {7, kSlow, 1, true},
        {9, kSlow, 1, true},     {8, kBefore, 1, false}, {11, kBefore, 1, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        anim().Play(kBefore);
        // Speed 3 occurs in no case, so the update must set the speed itself, and on every clip
        // state, not only on the one it starts.
        anim().SetSpeed(kBefore, 3);
        owl().animstate = c.animstate;
        owl().AnimUpdate();
        EXPECT_TRUE(anim().IsPlaying(c.clip)) << c.animstate;
        // No time passes after the update, so a cross-faded clip still counts as playing. For
        // states 8 and 11 the expected clip is kBefore itself, which simply has to go on.
        EXPECT_EQ(anim().IsPlaying(kBefore), !c.outright) << c.animstate << ": the clip before fades out";
        for (const engine::ClipState& clip : anim().states())
            EXPECT_FLOAT_EQ(clip.speed, c.speed) << c.animstate << " " << clip.name();
    }
}

TEST_F(PlayerController_AnimationTest, WithoutTheSlowClipTheOwlIdlesOnARandomVariation) {
    ASSERT_TRUE(LoadOwl(R"({"name": "Idler", "components": [{"type": "Animation", "clips": [
        {"name": "Owl_Idle_Stand", "length": 1, "wrap": "loop"},
        {"name": "Owl_Idle_Preen", "length": 1, "wrap": "loop"}]}]})"));
    engine::Animation* idler = Get<engine::Animation>("Idler");
    // The idler has only two idle clips, so the slow clip that state 0 asks for is missing.
    owl().anim = idler;
    std::set<std::string> seen;
    // With even odds, 40 rounds would miss one of the two variations about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
        owl().animstate = 0;
        owl().AnimUpdate();
        int playing = 0;
        for (const char* name : {"Owl_Idle_Stand", "Owl_Idle_Preen"}) {
            if (!idler->IsPlaying(name)) continue;
            ++playing;
            seen.insert(name);
        }
        EXPECT_EQ(playing, 1);
        // Without the stop, the variation of this round could still play in the next and spoil the
        // count of one.
        idler->Stop();
    }
    EXPECT_EQ(seen.size(), 2u) << "both variations come up";
    // Forty updates miss the clip, yet the message is logged once.
    EXPECT_EQ(CountLogged("has no clip \"Owl_Flying_Wing_Beat_Slow\""), 1);
}

TEST_F(PlayerController_AnimationTest, TheTimersRunDownEveryFrame) {
    ASSERT_TRUE(LoadOwl());
    owl().jumpf = 1;
    owl().isJump = true;
    owl().eatf = 1;
    owl().attackf = 0.5f;
    owl().animstate = 1;
    // One frame of 0.05 s takes 0.05 from jumpf and attackf, but 16 * 0.05 = 0.8 from eatf.
    Frames(1, 0.05f);
    EXPECT_NEAR(owl().jumpf, 0.95f, 1e-6f);
    EXPECT_FALSE(owl().isJump);
    EXPECT_NEAR(owl().eatf, 0.2f, 1e-6f) << "16 per second";
    EXPECT_NEAR(owl().attackf, 0.45f, 1e-6f);
    EXPECT_EQ(owl().animstate, 4) << "the attack pose holds while the timer runs";
    // A second frame would take eatf from 0.2 to -0.6 if it were not held at 0.
    Frames(1, 0.05f);
    EXPECT_EQ(owl().eatf, 0) << "never below 0";
    owl().jumpf = 0;
    Frames(1, 0.05f);
    EXPECT_NEAR(owl().jumpf, -0.05f, 1e-6f) << "the jump timer keeps falling";
}

TEST_F(PlayerController_AnimationTest, TheAttackTimerAloneHoldsTheAttackPoseForItsLength) {
    ASSERT_TRUE(LoadOwl());
    owl().attackf = owl().attacktimer;
    owl().animstate = 4;
    Step(5);
    EXPECT_EQ(AttackSoundsPlaying(), 1) << "one bite, one sound, not restarted while it plays";
    Step(30);
    EXPECT_EQ(owl().animstate, 4) << "0.7 s in";
    // 35 steps of 0.02 s make 0.70 s; these six bring it to 0.82 s, just past the end of the
    // timer.
    Step(6);
    EXPECT_EQ(owl().attackf, 0);
    EXPECT_EQ(owl().animstate, 0) << "the joystick at rest takes over again";
}

TEST_F(PlayerController_AnimationTest, NoAttackSoundOnceTheTimerHasRunOut) {
    ASSERT_TRUE(LoadOwl());
    owl().animstate = 4;
    // The sound hangs on the running timer, the clip on the state alone: with the timer at 0 the
    // landing clip still starts, silently.
    owl().attackf = 0;
    owl().AnimUpdate();
    EXPECT_EQ(AttackSoundsPlaying(), 0);
    EXPECT_TRUE(anim().IsPlaying(kLanding));
}

TEST_F(PlayerController_AnimationTest, TheBackAttackAsksForItsSoundEveryFrame) {
    ASSERT_TRUE(LoadOwl());
    for (int i = 0; i < 3; ++i) {
        owl().animstate = 6;
        owl().AnimUpdate();
    }
    // Unlike state 4, state 6 does not wait for a sound that is already playing, so three updates
    // leave three sources sounding at once.
    EXPECT_EQ(AttackSoundsPlaying(), 3);
}

TEST_F(PlayerController_AnimationTest, ADeadOwlGlidesOnlyInTheDeathState) {
    // In state 1 the update leaves a dead owl's clip alone: kBefore plays on and the fast wing
    // beat never starts.
    for (int animstate : {12, 1}) {
        ASSERT_TRUE(LoadOwl());
        anim().Play(kBefore);
        owl().healthCurrent = 0;
        owl().animstate = animstate;
        owl().AnimUpdate();
        EXPECT_EQ(anim().IsPlaying(kGlide), animstate == 12);
        EXPECT_EQ(anim().IsPlaying(kBefore), animstate != 12);
        EXPECT_FALSE(anim().IsPlaying(kFast));
    }
}

}  // namespace
}  // namespace quentest
