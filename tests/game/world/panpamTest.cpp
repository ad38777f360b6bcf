// panpam: a villager picks another clip when its idle ends; with no clips it does nothing.
#include "tests/game/CreatureFixture.h"

#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Runs two villagers, one with a single clip name and one with none, and checks when a clip is
// started. With one name in the list, the choice is known in advance.
class panpamTest : public CreatureFixture {};

TEST_F(panpamTest, AVillagerPicksAnotherClipWhenItsIdleEndsAndAnEmptyListDoesNothing) {
    ASSERT_TRUE(LoadWith(R"({"name": "Villager", "components": [
        {"type": "Animation", "model": "Villager", "playAutomatically": false},
        {"type": "panpam", "nameAnim": ["kopito"]}]},
      {"name": "Idle", "components": [
        {"type": "Animation", "model": "Villager", "playAutomatically": false},
        {"type": "panpam"}]})"));
    Frames(1);
    auto& clips = *Get<engine::Animation>("Villager");
    EXPECT_TRUE(clips.IsPlaying("kopito"));
    clips.Play("idle");
    Simulate(1);
    EXPECT_TRUE(clips.IsPlaying("idle")) << "a character in its idle is left alone";
    // By the end of this, 3.5 s have passed since idle began, enough for it to end and the next
    // clip to start.
    Simulate(2.5f);
    EXPECT_TRUE(clips.IsPlaying("kopito"));
    EXPECT_FALSE(Get<engine::Animation>("Idle")->isPlaying()) << "no clips to choose from: nothing starts";
}

}  // namespace
}  // namespace quentest
