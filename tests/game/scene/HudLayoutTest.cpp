// The HUD of the real game scene laid out on 4:3, 16:9 and 21:9 screens: every widget a player sees
// during play, and the autopilot's banner over them, lies on the screen and no two of them overlap.
#include "tests/game/GameFixture.h"
#include "tests/game/scene/ScreenBox.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace quentest {
namespace {

// What the player sees in flight: the stat column, the mission banner, the buttons and the controls.
// The feeding button shows only near food but has a place of its own all the same.
constexpr const char* kWidgets[] = {
    "HUD/GameScreen/Bars",
    "HUD/GameScreen/XpBar",
    "HUD/GameScreen/Level",
    "HUD/GameScreen/Gold",
    "HUD/GameScreen/PauseButton",
    "HUD/GameScreen/GameMenu/WhaleMenu",
    "HUD/GameScreen/MissionHud",
    "HUD/GameScreen/SideMission/TaskButton",
    "HUD/GameScreen/TestUI/OpenButton",
    "HUD/GameScreen/HudWidgets/Radar/Rim",
    "HUD/GameScreen/HudWidgets/MapButton",
    "HUD/GameScreen/HudWidgets/StatsButton",
    "Controls/Joystick/RestingBase",
    "Controls/HeightSlider",
    "Controls/JumpButton",
    "Controls/RunButton",
    "CombatButtons/BiteButton",
    "CombatButtons/SwipeButton",
    "CombatButtons/BackAttackButton",
    "CombatButtons/HealButton",
    "CombatButtons/FoodButton",
    "Autopilot/Banner",
};

class HudLayoutTest : public GameFixture {};

TEST_F(HudLayoutTest, NoTwoWidgetsOverlapAndAllAreOnScreenAtEveryAspect) {
    ASSERT_TRUE(engine::Project::Load());
    engine::Prefs::SetInt("tutor", 1);
    engine::Prefs::SetInt("LevelCurrent", 1);
    ASSERT_TRUE(world->LoadSceneNow("game")) << engine::Log::Lines().back().text;
    ASSERT_NE(world->InstantiateTemplate("Autopilot", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)),
              nullptr);
    Frames(1);
    for (const Aspect aspect : kAspects) {
        engine::Screen::SetSize(aspect.width, aspect.height);
        Frames(1);
        std::vector<ScreenBox> boxes;
        for (const char* path : kWidgets) {
            const engine::Object* widget = Find(path);
            ASSERT_NE(widget, nullptr) << path;
            boxes.push_back(BoxOf(*widget));
            const ScreenBox& box = boxes.back();
            EXPECT_TRUE(box.left >= 0 && box.bottom >= 0 && box.right <= static_cast<float>(aspect.width) &&
                        box.top <= static_cast<float>(aspect.height))
                << aspect.Text() << path << " leaves the screen: " << box.Text();
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j]))
                    << aspect.Text() << kWidgets[i] << " " << boxes[i].Text() << " overlaps " << kWidgets[j]
                    << " " << boxes[j].Text();
    }
}

}  // namespace
}  // namespace quentest
