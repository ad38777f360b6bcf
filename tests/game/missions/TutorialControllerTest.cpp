// TutorialController: the seventeen steps, taps and the two step buttons, finishing and saving.
#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/StaticData.h"
#include "game/missions/TutorialController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quentest {
namespace {

using engine::Prefs;
using game::GameManager;
using game::GameState;
using game::TutorialController;

// Written out independently of the game's own table: trailing blanks and typographic apostrophes count.
const std::array<std::string, 17> kTexts = {
    "Welcome to the Quenmoor, now you are officially a owl. Enjoy!",
    "It\u2019s easy to control your owl. Use the left joystick to move it left/right or forward/backward.",
    "Use attack button to attack enemies. ",
    "Use jump button to jump",
    "Use speed button to run faster. This will speed up your owl for a moment.",
    "You have health indicator, energy and hunger. Your owl needs to eat, if your hunger indicator is "
    "getting low "
    "your health will start to decrease. ",
    "Health indicator is very important, if it\u2019s getting low your owl feels bad, and will die if "
    "indicator "
    "will get to zero. ",
    "Energy indicator is indicates how strong your owl now. If it gets low your owl will be weak and slow. "
    "Rest to "
    "refill it.",
    "Mind the thirst indicator. You need to find water and drink to refill it. ",
    "For completing missions you will get gold. You can spend gold to upgrade your owl.",
    "Hit the owl icon to access main menu",
    "Here you can check all of your parameters and your current mission.",
    "You can also check your babies and companions here.",
    "To make companions you must reach 5th level. To make babies you must reach 10th level.",
    "In order to make companion or baby you need to find another owl and hit appropriate button.",
    "Here you can also upgrade your owl. Earn gold and spend it for upgrades wisely.",
    "Good luck!",
};

// Tutorial starts inactive and is referenced by the GameManager, so finding it active after a
// frame shows that it was opened. Its canvas sorts at 10 and its clicker fills the screen, so taps
// land on the clicker before the Hud. Message and Arrow take no raycasts and let taps through.
// Whale has siblings after it and Upgrades has one before it, so their order can be checked once
// they are put back.
std::string Scene(const std::string& arrowValues) {
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "GameManager", "components": [{"type": "GameManager", "totObj": {"ref": "Tutorial"}}, {"type": "PlayerController"}]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "Whale", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -20],
       "sizeDelta": [80, 80]},
      {"type": "UiImage"},
      {"type": "Button", "onClick": [{"target": {"ref": "Hud/Window"}, "component": "ActiveSwitch", "method": "Show"}]}]},
    {"name": "Spacer"},
    {"name": "Window", "active": false,
     "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "UiImage"}, {"type": "ActiveSwitch"}],
     "children": [
      {"name": "Title"},
      {"name": "Upgrades", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 20], "sizeDelta": [200, 60]},
        {"type": "UiImage"}, {"type": "Button"}]}]}]},
  {"name": "Tutorial", "active": false, "components": [
    {"type": "Canvas", "sortingOrder": 10},
    {"type": "TutorialController", "message": {"ref": "Tutorial/Popup/Message"}, "arrow": {"ref": "Tutorial/Arrow"},
     "popup": {"ref": "Tutorial/Popup"}, "clicker": {"ref": "Tutorial/Clicker"}, "whale_menu": {"ref": "Hud/Whale"},
     "upgrages": {"ref": "Hud/Window/Upgrades"}, "window": {"ref": "Hud/Window"},
     "arrow_values": [)" +
           arrowValues + R"(], "popup_positions": [[10, 20], [30, 40]]}],
   "children": [
    {"name": "Clicker", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "UiImage"}, {"type": "Button"}]},
    {"name": "Popup", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]}],
     "children": [{"name": "Message", "components": [{"type": "UiText", "raycastTarget": false}]}]},
    {"name": "Arrow", "components": [{"type": "RectTransform", "sizeDelta": [20, 40]}, {"type": "UiImage", "raycastTarget": false}]}]}
]})";
}

// Entry i is (10 i, -10 i) turned by 5 i degrees, so every step's arrow is told apart.
const char* kArrows =
    "[0, 0, 0], [10, -10, 5], [20, -20, 10], [30, -30, 15], [40, -40, 20], [50, -50, 25], "
    "[60, -60, 30], [70, -70, 35], [80, -80, 40], [90, -90, 45], [100, -100, 50], [110, -110, 55], "
    "[120, -120, 60], [130, -130, 65], [140, -140, 70], [150, -150, 75], [160, -160, 80]";

class TutorialControllerTest : public GameFixture {
protected:
    // The arrow list is a parameter so that one test can load a list that is too short; the others
    // use the full one.
    void LoadTutorial(const std::string& arrows = kArrows) { ASSERT_TRUE(Load(Scene(arrows))); }
    TutorialController& tutorial() { return *Get<TutorialController>("Tutorial"); }
    std::string Text() { return Get<engine::UiText>("Tutorial/Popup/Message")->text; }
    engine::Vector2 Popup() { return Get<engine::RectTransform>("Tutorial/Popup")->anchoredPosition; }
    engine::RectTransform& Arrow() { return *Get<engine::RectTransform>("Tutorial/Arrow"); }
    /// A tap in the lower middle of the screen, away from every button but the full-screen clicker.
    void TapScreen() { Tap(640, 120); }
};

TEST_F(TutorialControllerTest, ANewPlayerSeesStepZeroWithTheGamePausedAndNoArrow) {
    LoadTutorial();
    Frames(1);
    EXPECT_TRUE(Find("Tutorial")->activeSelf());
    EXPECT_EQ(tutorial().step, 0);
    EXPECT_EQ(Text(), kTexts[0]);
    EXPECT_FALSE(Arrow().object().activeSelf());
    // Step 0 has no popup entry, so the popup stands at the zero offset, which differs from both
    // configured places.
    EXPECT_EQ(Popup(), engine::Vector2(0));
    // The pause brings the time scale to 0, so the whole tutorial is played with game time
    // stopped. Taps and button presses must therefore work without it.
    EXPECT_EQ(GameManager::Instance->gameState, GameState::Pause);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

// The list of arrow entries is longer than its use: steps 0, 13, 14 and 16 show no arrow even
// though kArrows holds values for them. Popup entry 0 serves steps 1 to 8 and entry 1 the steps
// from 9 on, except step 11, which goes back to the default place.
TEST_F(TutorialControllerTest, EachStepShowsItsTextArrowAndPopupPlace) {
    // Arrow entry (or -1 for none) and popup entry (or -1 for the default place) of every step.
    const std::array<std::pair<int, int>, 17> layout = {{{-1, -1},
                                                         {1, 0},
                                                         {2, 0},
                                                         {3, 0},
                                                         {4, 0},
                                                         {5, 0},
                                                         {6, 0},
                                                         {7, 0},
                                                         {8, 0},
                                                         {9, 1},
                                                         {10, 1},
                                                         {11, -1},
                                                         {12, 1},
                                                         {-1, 1},
                                                         {-1, 1},
                                                         {15, 1},
                                                         {-1, 1}}};
    // These repeat popup_positions from the scene and must be changed together with it.
    const engine::Vector2 popups[] = {{10, 20}, {30, 40}};
    LoadTutorial();
    Frames(1);
    for (int i = 0; i < 17; ++i) {
        ASSERT_EQ(tutorial().step, i);
        const auto [arrow, popup] = layout[static_cast<size_t>(i)];
        EXPECT_EQ(Text(), kTexts[static_cast<size_t>(i)]) << "step " << i;
        EXPECT_EQ(Popup(), popup < 0 ? engine::Vector2(0) : popups[popup]) << "step " << i;
        EXPECT_EQ(Arrow().object().activeSelf(), arrow >= 0) << "step " << i;
        // A hidden arrow's place does not matter, so it is checked only when shown. Entry 7, for
        // example, must give (70, -70) and a turn of 35 degrees.
        if (arrow >= 0) {
            EXPECT_EQ(Arrow().anchoredPosition, engine::Vector2(arrow * 10, -arrow * 10)) << "step " << i;
            EXPECT_NEAR(Arrow().transform().eulerAngles().z, static_cast<float>(arrow * 5), 1e-3)
                << "step " << i;
        }
        // Calling OnClick directly advances from every step, including 10 and 15, where a tap on
        // the screen does nothing. That lets one loop visit all seventeen, and the call at step 16
        // goes past the last one.
        tutorial().OnClick();
    }
}

TEST_F(TutorialControllerTest, TapsAdvanceExceptAtTheStepsThatNameAButton) {
    LoadTutorial();
    Frames(1);
    // Ten taps lead from step 0 to step 10, the first that waits for a particular button.
    for (int i = 0; i < 10; ++i) TapScreen();
    ASSERT_EQ(tutorial().step, 10);
    EXPECT_EQ(Find("Hud/Whale"), nullptr) << "the owl icon is lifted above the overlay";
    TapScreen();
    EXPECT_EQ(tutorial().step, 10) << "a tap beside the owl icon does nothing";

    // The icon is looked up under Tutorial because step 10 moves it there from the Hud. Left in
    // the Hud, it would lie beneath the full-screen clicker and could not be pressed.
    ASSERT_TRUE(Press("Tutorial/Whale"));
    EXPECT_EQ(tutorial().step, 11) << "one press is one step";
    // The child index matters as well as the parent. Whale was first, before Spacer and Window, so
    // simply adding it back at the end would put it at index 2.
    EXPECT_EQ(Find("Hud")->transform().GetChild(0)->object().name, "Whale") << "back in its place";
    EXPECT_TRUE(Find("Hud/Window")->activeSelf()) << "the icon's own action ran too";
    Frames(1);
    // Steps 11 to 14 accept taps anywhere again, so four of them reach step 15, the second step
    // that waits for a button.
    for (int i = 0; i < 4; ++i) TapScreen();
    ASSERT_EQ(tutorial().step, 15);
    // As at step 10, a tap beside the named button must leave the step unchanged.
    TapScreen();
    EXPECT_EQ(tutorial().step, 15);
    // Upgrades lies inside the window that the icon's own action opened at step 10. It too is
    // lifted under Tutorial for its step and goes back to its place after Title when pressed.
    ASSERT_TRUE(Press("Tutorial/Upgrades"));
    EXPECT_EQ(tutorial().step, 16);
    EXPECT_EQ(Find("Hud/Window")->transform().GetChild(1)->object().name, "Upgrades");
    Frames(1);

    // The tap at step 16 ends the tutorial. It hides the overlay and also the window left open
    // since step 10, then lets the game run again at normal speed.
    TapScreen();
    EXPECT_FALSE(Find("Tutorial")->activeSelf());
    EXPECT_FALSE(Find("Hud/Window")->activeSelf());
    EXPECT_EQ(GameManager::Instance->gameState, GameState::Play);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Both preferences are read with a default of 0, so a key that was not stored fails the check.
    // The static flag has to agree with them within the same session.
    EXPECT_EQ(Prefs::GetInt("tutor", 0), 1);
    EXPECT_EQ(Prefs::GetInt("TutorialCompleted", 0), 1);
    EXPECT_TRUE(game::StaticData::TutorialCompleted);
}

TEST_F(TutorialControllerTest, TooFewArrowEntriesAreReportedAndShowNoArrowOffset) {
    LoadTutorial("[1, 2, 3], [4, 5, 6]");
    // Sixteen entries are enough for seventeen steps because the highest one used is 15, at step
    // 15; the last step shows no arrow. The report appears on loading, before any step is played.
    EXPECT_TRUE(Logged("TutorialController needs 16 arrow_values and 2 popup_positions"));
    // Five clicks reach step 5, which wants arrow entry 5, while only entries 0 and 1 exist. The
    // arrow must then fall back to a zero offset instead of reading past the end of the list.
    for (int i = 0; i < 5; ++i) tutorial().OnClick();
    EXPECT_EQ(Arrow().anchoredPosition, engine::Vector2(0));
}

}  // namespace
}  // namespace quentest
