// TutorSc: opaque, fading, then destroyed or hidden to play again; standing still with game time.
#include "tests/game/GameFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/missions/TutorSc.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

class TutorScTest : public GameFixture {
protected:
    // The label carries both the text and the script that fades it. It sits under its own parent
    // so that a test can tell losing the label alone from losing both.
    void LoadLabel(bool destroy, bool killParent) {
        ASSERT_TRUE(
            Load(std::string(R"({"objects": [{"name": "Parent", "children": [{"name": "Label", "components": [
          {"type": "UiText"}, {"type": "TutorSc", "label": {"ref": "Parent/Label"}, "destroy": )") +
                 (destroy ? "true" : "false") + R"(, "iMustKillMyParent": )" +
                 (killParent ? "true" : "false") + "}]}]}]}"));
    }
    float Alpha() { return Get<engine::UiText>("Parent/Label")->color.a; }
};

TEST_F(TutorScTest, StaysOpaqueForThreeAndAHalfSecondsThenFadesOverOneAndAHalf) {
    // Once fading, alpha is the time left until five seconds divided by 1.5. At 4 s that is 1 /
    // 1.5 = 2/3, and at 4.75 s it is 0.25 / 1.5 = 1/6. At 3.4 s it is 1.6 / 1.5 = 16/15: the value
    // is not capped at 1, so the label still looks opaque.
    struct Case {
        float seconds, alpha;
    } cases[] = {{1, 1}, {2.9f, 1}, {3.4f, 16.0f / 15.0f}, {4, 2.0f / 3.0f}, {4.75f, 1.0f / 6.0f}};
    for (const Case& c : cases) {
        LoadLabel(true, false);
        Simulate(c.seconds, 0.05f);
        EXPECT_NEAR(Alpha(), c.alpha, 1e-3) << c.seconds;
    }
}

TEST_F(TutorScTest, AtFiveSecondsTheLabelGoesAsConfigured) {
    // The last case sets killParent without destroy. Both objects survive and the label is only
    // hidden, so killParent counts only together with destroy.
    struct Case {
        bool destroy, killParent;
        bool labelLeft, parentLeft;
    } cases[] = {{true, false, false, true}, {true, true, false, false}, {false, true, true, true}};
    for (const Case& c : cases) {
        LoadLabel(c.destroy, c.killParent);
        // The checks fall at 4.9 and 5.1 seconds, on either side of the five-second end, which
        // leaves room for rounding in the 0.05 steps.
        Simulate(4.9f, 0.05f);
        ASSERT_NE(Find("Parent/Label"), nullptr);
        Simulate(0.2f, 0.05f);
        EXPECT_EQ(Find("Parent/Label") != nullptr, c.labelLeft);
        EXPECT_EQ(Find("Parent") != nullptr, c.parentLeft);
        if (c.labelLeft) {
            EXPECT_FALSE(Find("Parent/Label")->activeSelf());
        }
    }
}

TEST_F(TutorScTest, AHiddenLabelPlaysItsFiveSecondsAgainWhenShown) {
    LoadLabel(false, false);
    Simulate(5.1f, 0.05f);
    engine::Object* label = Find("Parent/Label");
    ASSERT_FALSE(label->activeSelf());
    // Showing the label must start the count from zero. If it went on from the old count, the
    // label would be gone well before the next 4.9 seconds are over.
    label->SetActive(true);
    Simulate(4.9f, 0.05f);
    EXPECT_TRUE(label->activeSelf());
    Simulate(0.2f, 0.05f);
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(TutorScTest, StandsStillWhileGameTimeIsStopped) {
    LoadLabel(true, false);
    Simulate(4, 0.05f);
    // Four seconds have been played, so alpha stands at 2/3. Ten more seconds at time scale 0
    // would finish the fade twice over if the script did not follow game time.
    engine::Time::SetTimeScale(0);
    Simulate(10, 0.05f);
    EXPECT_NEAR(Alpha(), 2.0f / 3.0f, 1e-3);
    EXPECT_NE(Find("Parent/Label"), nullptr);
}

}  // namespace
}  // namespace quentest
