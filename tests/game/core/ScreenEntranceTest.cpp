// ScreenEntrance: a shown screen's parts grow into place in unscaled time, and stand at their own size
// when it is hidden and shown again.
#include "tests/game/GameFixture.h"

#include "engine/core/Time.h"
#include "game/core/ScreenEntrance.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Shows a hidden screen, lets frames pass and reads the x scale of its children, which stands for
// the whole scale because the parts are scaled evenly.
class ScreenEntranceTest : public GameFixture {
protected:
    float Scale(const char* part) { return Find(std::string("Win/") + part)->transform().localScale().x; }
};

TEST_F(ScreenEntranceTest, PartsGrowToTheirOwnSizeWhileTheGameIsStopped) {
    ASSERT_TRUE(Load(
        R"({"objects": [{"name": "Win", "active": false, "components": [{"type": "ScreenEntrance", "still": ["Dim"]}],
      "children": [{"name": "Dim"}, {"name": "Title"}, {"name": "Reward", "transform": {"scale": [2, 2, 2]}}]}]})"));
    // With game time stopped, growth can come from unscaled time alone.
    engine::Time::SetTimeScale(0);
    Find("Win")->SetActive(true);
    EXPECT_TRUE(Find("Win")->activeInHierarchy()) << "shown at once";
    EXPECT_FLOAT_EQ(Scale("Title"), 0.7f);
    // Parts start at 0.7 of their own size: 0.7 * 2 = 1.4 here, and 0.7 for Title.
    EXPECT_FLOAT_EQ(Scale("Reward"), 1.4f);
    EXPECT_FLOAT_EQ(Scale("Dim"), 1.0f) << "the backdrop stays";
    Frames(10);
    EXPECT_GT(Scale("Title"), 0.7f);
    Frames(20);
    EXPECT_FLOAT_EQ(Scale("Title"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("Reward"), 2.0f);

    Find("Win")->SetActive(false);
    EXPECT_FLOAT_EQ(Scale("Reward"), 2.0f) << "hidden at its own size";
    Find("Win")->SetActive(true);
    // A start taken from the small size of the first showing would give 0.7 * 1.4 = 0.98 instead.
    EXPECT_FLOAT_EQ(Scale("Reward"), 1.4f) << "and grows again, from its own size";
    // The time scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace quentest
