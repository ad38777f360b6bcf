// Resizer: design positions for 4:3 spread to the screen's aspect, never accumulating.
#include "tests/game/GameFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ui/Resizer.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Loads a canvas with two positioned elements at a chosen screen size and checks how Resizer moves
// them. The x positions are scaled by the screen's aspect divided by 4:3, while y stays as
// designed. The design positions must be kept apart from the current ones, so that resizing again
// gives the same result.
class ResizerTest : public GameFixture {
protected:
    void LoadAt(int width, int height) {
        // The size is set before loading because the positions are checked right after the load,
        // with no frame in between.
        engine::Screen::SetSize(width, height);
        ASSERT_TRUE(Load(R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"},
          {"type": "Resizer", "btn": [{"ref": "Hud/Left"}, {"ref": "Hud/Right"}]}], "children": [
          {"name": "Left", "components": [{"type": "RectTransform", "anchoredPosition": [-330, 40]}]},
          {"name": "Right", "components": [{"type": "RectTransform", "anchoredPosition": [300, -12]}]}]}]})"));
    }
    engine::Vector2 At(const char* name) {
        return Get<engine::RectTransform>(std::string("Hud/") + name)->anchoredPosition;
    }
};

TEST_F(ResizerTest, OnAWideScreenOnlyXGrowsByTheRatioOfTheAspects) {
    const struct {
        int width, height;
        float factor;
    } screens[] = {{1280, 720, 4.0f / 3.0f}, {960, 720, 1}, {1024, 768, 1}, {1600, 1200, 1}};
    // For 1280x720 the aspect 16/9 divided by 4/3 is 4/3, so -330 becomes -440 and 300 becomes
    // 400. The other sizes are 4:3 and leave x unchanged.
    for (const auto& s : screens) {
        FreshWorld();
        LoadAt(s.width, s.height);
        EXPECT_NEAR(At("Left").x, -330 * s.factor, 1e-3) << s.width << "x" << s.height;
        EXPECT_FLOAT_EQ(At("Left").y, 40);
        EXPECT_NEAR(At("Right").x, 300 * s.factor, 1e-3) << s.width << "x" << s.height;
        EXPECT_FLOAT_EQ(At("Right").y, -12);
    }
    // This is the Resizer of the last load, 1600x1200, where both values are 4/3 and x is
    // unscaled.
    const auto& r = *Get<game::Resizer>("Hud");
    EXPECT_FLOAT_EQ(r.k, 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(r.ck, 1600.0f / 1200.0f);
}

TEST_F(ResizerTest, ResizingAgainStartsFromTheDesignPositions) {
    LoadAt(1280, 720);
    engine::Input::InjectKey(engine::KeyCode::U, true);
    Frames(1);
    engine::Input::InjectKey(engine::KeyCode::U, false);
    Frames(1);
    // Scaling the already scaled -440 again would give about -586.7 instead.
    Get<game::Resizer>("Hud")->ResizeGUI();
    EXPECT_NEAR(At("Left").x, -440, 1e-3);
}

TEST_F(ResizerTest, AChangedScreenIsFollowedInTheNextFrame) {
    LoadAt(1280, 720);
    Frames(1);
    engine::Screen::SetSize(960, 720);
    Frames(1);
    EXPECT_NEAR(At("Left").x, -330, 1e-3);
}

}  // namespace
}  // namespace quentest
