// The tutorial of the real game scene on 4:3, 16:9 and 21:9 screens: each arrow ends at the widget its
// message is about, the popup stays clear of the owl and the mission banner, and the button a step
// waits for pulses.
#include "tests/game/GameFixture.h"
#include "tests/game/scene/ScreenBox.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Screen.h"
#include "game/missions/TutorialController.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

// Walks a new player through all the tutorial steps, once for each screen shape, and measures in
// screen pixels where the popup, the arrow and the highlighted button lie. UI boxes come from
// BoxOf, the owl's box from projecting its corners through the player's camera, and kPointedAt
// gives the widget for each step number. The steps have to be taken in order, by a tap or by
// pressing the button the step waits for, so the loop first asserts that its own counter matches
// the tutorial's step.
class TutorialSceneTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Project::Load()); }
    game::TutorialController& tutorial() { return *Get<game::TutorialController>("Tutorial"); }

    /// The owl on screen: the box around its collider, a little taller for the ears.
    ScreenBox OwlBox() {
        const engine::Vector3 centre = Find("Player")->transform().position();
        const auto* camera = Find("Player/Camera")->GetComponent<engine::CameraView>();
        // Starts inside out, with left beyond right and bottom beyond top, so the first projected
        // corner sets all four edges.
        ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
        // Takes all eight corners, because in perspective any of them, near or far, may form an
        // edge of the box on screen.
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.7f})
                for (const float z : {-0.5f, 0.5f}) {
                    engine::Vector2 p{0};
                    EXPECT_TRUE(camera->WorldToScreenPoint(centre + engine::Vector3(x, y, z), p));
                    box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                           std::max(box.top, p.y)};
                }
        return box;
    }
};

// What each arrow is about; the steps without an arrow have none.
constexpr const char* kPointedAt[17] = {
    nullptr,
    "Controls/Joystick/RestingBase",
    "CombatButtons/BiteButton",
    "Controls/JumpButton",
    "Controls/RunButton",
    "HUD/GameScreen/Bars",
    "HUD/GameScreen/Bars/HealthBar",
    "HUD/GameScreen/Bars/EnergyBar",
    "HUD/GameScreen/Bars/WaterBar",
    "HUD/GameScreen/Gold",
    "Tutorial/WhaleMenu",
    "HUD/GameScreen/GameMenu/Window/Parameters",
    "HUD/GameScreen/GameMenu/Window/Flock",
    nullptr,
    nullptr,
    "Tutorial/UpgradesButton",
    nullptr,
};

TEST_F(TutorialSceneTest, ArrowsEndAtTheirWidgetsAndThePopupKeepsClearOfTheOwlAndTheBanner) {
    for (const Aspect aspect : kAspects) {
        FreshWorld();
        // Done before the scene loads, so each pass enters as a first-time player, whatever the
        // pass before it saved.
        engine::Prefs::DeleteAll();
        engine::Screen::SetSize(aspect.width, aspect.height);
        ASSERT_TRUE(world->LoadSceneNow("game")) << engine::Log::Lines().back().text;
        Frames(2);
        // The owl and the banner are measured once for each screen, while the popup is measured
        // again at every step.
        const ScreenBox owl = OwlBox();
        const ScreenBox banner = BoxOf(*Find("HUD/GameScreen/MissionHud"));
        for (int step = 0; step < 17; ++step) {
            // Ends the test when a step did not advance, as later checks would compare the arrow
            // with the wrong widget.
            ASSERT_EQ(tutorial().step, step) << aspect.Text();
            const std::string at = aspect.Text() + "step " + std::to_string(step) + ": ";
            const ScreenBox popup = BoxOf(*Find("Tutorial/Popup"));
            EXPECT_FALSE(popup.Overlaps(owl))
                << at << "popup " << popup.Text() << " covers the owl " << owl.Text();
            EXPECT_FALSE(popup.Overlaps(banner)) << at << "popup " << popup.Text() << " covers the banner";
            EXPECT_TRUE(popup.left >= 0 && popup.bottom >= 0 &&
                        popup.right <= static_cast<float>(aspect.width) &&
                        popup.top <= static_cast<float>(aspect.height))
                << at << "popup " << popup.Text() << " leaves the screen";
            const engine::Object* arrow = Find("Tutorial/Arrow");
            ASSERT_NE(arrow, nullptr);
            // The arrow must be hidden on the steps without a target, not just left where it was.
            EXPECT_EQ(arrow->activeSelf(), kPointedAt[step] != nullptr) << at;
            if (kPointedAt[step]) {
                // The sprite points along its local +x: the tip is the middle of its right edge.
                const engine::RectLayout layout = engine::LayoutOf(*arrow);
                // The point is found in the arrow's own rectangle and converted last, so it holds
                // for a turned arrow too. For a size of 100 by 40 it lies at rectMin plus (100,
                // 20).
                const engine::Vector2 tip =
                    layout.ToScreen(layout.rectMin + engine::Vector2(layout.size.x, layout.size.y * 0.5f));
                const engine::Object* target = Find(kPointedAt[step]);
                ASSERT_NE(target, nullptr) << kPointedAt[step];
                const ScreenBox box = BoxOf(*target);
                // The distance is 0 inside the target. A tip 12 pixels to the side and 9 below a
                // corner is 15 away and still passes.
                EXPECT_LT(box.DistanceTo(tip), 16.0f) << at << "the tip at " << tip.x << ", " << tip.y
                                                      << " misses " << kPointedAt[step] << " " << box.Text();
            }
            // These two steps wait for a press on their button, which sits under Tutorial for that
            // time; the others go on with a tap.
            if (step == 10 || step == 15) {
                const std::string button = step == 10 ? "Tutorial/WhaleMenu" : "Tutorial/UpgradesButton";
                // Opposite extremes, so the first sampled frame replaces both. A scale moving
                // between 1.0 and 1.08 gives a spread of 0.08 and passes.
                float smallest = 10, largest = 0;
                for (int frame = 0; frame < 40; ++frame) {
                    Frames(1);
                    const float scale = Find(button)->transform().localScale().x;
                    smallest = std::min(smallest, scale);
                    largest = std::max(largest, scale);
                }
                EXPECT_GT(largest - smallest, 0.05f) << at << button << " pulses";
                ASSERT_TRUE(Press(button)) << at;
                // After the press the button must be found under its HUD path again, with its
                // scale back at 1 and not stopped at some point of the pulse.
                const std::string home = step == 10 ? "HUD/GameScreen/GameMenu/WhaleMenu"
                                                    : "HUD/GameScreen/GameMenu/Window/UpgradesButton";
                ASSERT_NE(Find(home), nullptr) << at << "back in its place";
                EXPECT_FLOAT_EQ(Find(home)->transform().localScale().x, 1.0f) << at << "at rest again";
            } else {
                // The assert at the top of the next pass confirms that the tap moved the tutorial
                // on; after step 16 the check below the loop does.
                Tap(static_cast<float>(aspect.width) / 2, 120);
            }
        }
        EXPECT_FALSE(Find("Tutorial")->activeSelf()) << aspect.Text();
    }
}

}  // namespace
}  // namespace quentest
