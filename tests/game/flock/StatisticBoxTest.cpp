// StatisticBox: the flock icons that the recruiting trigger adds.
#include "tests/game/flock/FlockFixture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/StatisticBox.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using StatisticBoxTest = FlockFixture;

// The panel is built apart from the fixture's "Box", with a strip and placeholder texts that the
// other one lacks. The icon is chosen by the current count, so the count must be raised before the
// call, as the test does by hand.
TEST_F(StatisticBoxTest, EachNewCompanionShowsItsIconWidensTheStripAndHidesThePlaceholder) {
    ASSERT_TRUE(LoadFlock(R"({"name": "Panel", "components": [
        {"type": "StatisticBox", "herd": [{"ref": "Panel/Strip/H1"}, {"ref": "Panel/Strip/H2"}],
         "breed": [{"ref": "Panel/B1"}], "herd_parent": {"ref": "Panel/Strip", "component": "RectTransform"},
         "herd_width_base": 60, "message_herd": {"ref": "Panel/NoHerd", "component": "UiText"},
         "message_breed": {"ref": "Panel/NoBreed", "component": "UiText"}}],
      "children": [
        {"name": "Strip", "components": [{"type": "RectTransform", "sizeDelta": [10, 40]}],
         "children": [{"name": "H1", "active": false}, {"name": "H2", "active": false}]},
        {"name": "B1", "active": false},
        {"name": "NoHerd", "components": [{"type": "UiText"}]},
        {"name": "NoBreed", "components": [{"type": "UiText"}]}]})"));
    auto& box = *Get<game::StatisticBox>("Panel");
    info().MyAlly = 2;
    box.AddToHerd();
    // With a count of 2 the call switches on the second icon alone; it does not fill in the first,
    // which an earlier recruit would have shown.
    EXPECT_FALSE(Find("Panel/Strip/H1")->activeSelf());
    EXPECT_TRUE(Find("Panel/Strip/H2")->activeSelf());
    EXPECT_FALSE(Find("Panel/NoHerd")->activeSelf());
    EXPECT_TRUE(Find("Panel/NoBreed")->activeSelf());
    // The strip grows in width by herd_width_base, 10 + 60 = 70, and keeps its height of 40.
    EXPECT_EQ(Get<engine::RectTransform>("Panel/Strip")->sizeDelta, engine::Vector2(70, 40));
    // Counts beyond the icons show nothing more and break nothing.
    info().MyAlly = 3;
    // A third companion has no icon among the two listed, so the call must not index past the end
    // of the list.
    box.AddToHerd();
    info().MyChildren = 1;
    box.AddToBreed();
    EXPECT_TRUE(Find("Panel/B1")->activeSelf());
    EXPECT_FALSE(Find("Panel/NoBreed")->activeSelf());
}

}  // namespace
}  // namespace quentest
