// StatisticBox in the scene's panel: the texts, and the icons after a recruit and a breeding.
#include "tests/game/ui/UiFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/StatisticBox.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Checks the statistics panel: its texts when shown, and its companion and baby icons as the
// counters grow. The counters live in the player's progress, and the box is told after a change so
// that it can reveal the icon for the new count. Recruit and Breed below keep that order of
// counting first and telling second.
constexpr const char* kPanel = "Windows/StatisticsPanel";

class StatisticBoxTest : public UiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadWindows());
        Frames(1);
    }
    game::StatisticBox& box() { return *Get<game::StatisticBox>(kPanel); }
    std::string In(const std::string& path) { return std::string(kPanel) + "/" + path; }
    std::string Text(const char* path) { return Get<engine::UiText>(In(path))->text; }
    float StripWidth() { return Get<engine::RectTransform>(In("Herd"))->sizeDelta.x; }
    /// What the recruiting trigger does: count the companion, then tell the panel.
    void Recruit() {
        // The box picks the icon from the counter, so counting after the call would show the icon
        // for the previous number.
        ++progress().MyAlly;
        box().AddToHerd();
    }
    void Breed() {
        ++progress().MyChildren;
        box().AddToBreed();
    }
};

TEST_F(StatisticBoxTest, ShowOpensThePanelWithTheLevelAndTheCurrentValues) {
    EXPECT_FALSE(Active(kPanel));
    progress().PLEVEL = 7;
    owl().healthCurrent = 83;
    owl().energyCurrent = 41;
    owl().foodCurrent = 250;
    owl().waterCurrent = 0;
    box().Show();
    Frames(1);
    EXPECT_TRUE(Active(kPanel));
    EXPECT_EQ(Text("Level"), "Level: 7");
    EXPECT_EQ(Text("Health"), "Health: 83");
    EXPECT_EQ(Text("Energy"), "Energy: 41");
    EXPECT_EQ(Text("Hunger"), "Hunger: 250");
    EXPECT_EQ(Text("Water"), "Water: 0");
}

TEST_F(StatisticBoxTest, EachRecruitShowsTheNextCompanionIconAndWidensTheStrip) {
    const float base = box().herd_width_base;
    const float start = StripWidth();
    // The panel itself is still closed in this test, so activeSelf is checked; activeInHierarchy
    // would be false whatever the icon's own state.
    EXPECT_TRUE(Find(In("HerdMessage"))->activeSelf());
    Recruit();
    EXPECT_FALSE(Find(In("HerdMessage"))->activeSelf());
    // Each recruit adds one base width to the strip, so two recruits give start + 2 * base.
    EXPECT_FLOAT_EQ(StripWidth(), start + base);
    EXPECT_TRUE(Find(In("Herd/Owl1"))->activeSelf());
    EXPECT_FALSE(Find(In("Herd/Owl2"))->activeSelf());
    Recruit();
    EXPECT_FLOAT_EQ(StripWidth(), start + 2 * base);
    EXPECT_TRUE(Find(In("Herd/Owl2"))->activeSelf());
    // The breeding strip is untouched.
    EXPECT_TRUE(Find(In("BreedMessage"))->activeSelf());
    EXPECT_FALSE(Find(In("Breed/Baby1"))->activeSelf());
}

TEST_F(StatisticBoxTest, ABreedingShowsTheBabyIcon) {
    Breed();
    EXPECT_FALSE(Find(In("BreedMessage"))->activeSelf());
    EXPECT_TRUE(Find(In("Breed/Baby1"))->activeSelf());
    Breed();
    EXPECT_TRUE(Find(In("Breed/Baby2"))->activeSelf());
}

TEST_F(StatisticBoxTest, TheIconsCoverTheGamesLimitsAndACountBeyondThemShowsNothingNew) {
    EXPECT_EQ(box().herd.size(), 6u);
    EXPECT_EQ(box().breed.size(), 2u);
    // Breed raises this to 3, one past the two baby icons.
    progress().MyChildren = 2;
    Breed();
    // A negative count must not be used as an index into the icons.
    progress().MyAlly = -4;
    box().AddToHerd();
    // Only the icon for the current count is switched on. Jumping straight to 3 therefore leaves
    // the first baby hidden, even though it lies within the count.
    EXPECT_FALSE(Find(In("Breed/Baby1"))->activeSelf());
    EXPECT_FALSE(Find(In("Herd/Owl1"))->activeSelf());
}

}  // namespace
}  // namespace quentest
