// The settings panel: keys and scene buttons open it, its controls change the settings, it holds time.
#include "tests/common/SceneFixture.h"

#include "engine/app/SettingsLauncher.h"
#include "engine/app/SettingsPanel.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

// Loads a scene with a launcher and a button bound to it, creates the panel in the same world and
// works it through injected keys, clicks and pointer moves. The panel reports back through two
// callbacks: one copies the new settings into the fixture and counts the change, the other counts
// closings. The tests can therefore compare what the panel reported with what it shows. An open
// panel holds the time scale at 0, which is shared by the whole process, so the teardown sets it
// back to 1.
class SettingsPanelTest : public SceneFixture {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        ASSERT_TRUE(Load(R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Settings", "components": [{"type": "SettingsLauncher"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Open", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "UiImage"},
                {"type": "Button", "onClick": [{"target": {"ref": "Settings"}, "component": "SettingsLauncher",
                                                "method": "Open"}]}]}]}]})"));
        panel = &SettingsPanel::Create(*world, settings);
        panel->changed = [this](const UserSettings& s) {
            settings = s;
            ++changes;
        };
        panel->closed = [this](const UserSettings&) { ++closings; };
        Frames(1);
    }
    void TearDown() override { Time::SetTimeScale(1); }

    // Press and release get a frame each. Without the release the key would stay held, and a
    // second press of it would not count as new.
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        Frames(1);
        Input::InjectKey(key, false);
        Frames(1);
    }
    void Click(const std::string& path) {
        Object* button = world->FindPath(path);
        // An ASSERT in a helper leaves just the helper, so after a wrong path the test itself
        // still goes on to its next line.
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(ClickButton(*button)) << path;
        Frames(1);
    }

    UserSettings settings;
    SettingsPanel* panel = nullptr;
    int changes = 0;
    int closings = 0;
};

TEST_F(SettingsPanelTest, F10AndEscapeToggleItAndGameTimeStandsStillWhileItIsOpen) {
    EXPECT_FALSE(panel->IsOpen());
    Press(KeyCode::F10);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Press(KeyCode::Escape);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(closings, 1);
}

TEST_F(SettingsPanelTest, ASceneButtonBoundToTheLauncherOpensIt) {
    Click("Canvas/Open");
    EXPECT_TRUE(panel->IsOpen());
    // Open, the panel covers the scene: the button below no longer takes taps.
    EXPECT_FALSE(ClickButton(*world->FindPath("Canvas/Open")));
}

TEST_F(SettingsPanelTest, ItsButtonsCycleQualityAndToggleShadowsAndFullscreen) {
    panel->Open();
    Click("SettingsPanel/Window/Quality");
    EXPECT_EQ(settings.quality, GraphicsQuality::High);
    // The step after High wraps round to Low.
    Click("SettingsPanel/Window/Quality");
    EXPECT_EQ(settings.quality, GraphicsQuality::Low);
    Click("SettingsPanel/Window/Shadows");
    EXPECT_FALSE(settings.shadows);
    Click("SettingsPanel/Window/Fullscreen");
    EXPECT_TRUE(settings.fullscreen);
    // One report for each of the four clicks, counted before Close is clicked.
    EXPECT_EQ(changes, 4);
    Click("SettingsPanel/Window/Close");
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(panel->settings().quality, GraphicsQuality::Low);
}

TEST_F(SettingsPanelTest, TheVolumeFollowsThePointerAlongItsTrack) {
    panel->Open();
    // Gives the newly opened panel a frame for its layout before the track's corners are read.
    Frames(1);
    const RectTransform& track =
        *world->FindPath("SettingsPanel/Window/Volume")->GetComponent<RectTransform>();
    const auto corners = track.GetScreenCorners();
    // Corners 0 and 1 lie on the left edge and 2 and 3 on the right, so the averages are the
    // middles of the two edges.
    const Vector2 left = (corners[0] + corners[1]) * 0.5f, right = (corners[2] + corners[3]) * 0.5f;
    Input::InjectPointerDown(kMousePointerId, left.x + (right.x - left.x) * 0.25f, left.y);
    Frames(1);
    EXPECT_NEAR(settings.masterVolume, 0.25f, 0.02f);
    // 50 pixels beyond the end of the track must clamp to exactly 1. The move and the release
    // arrive in the same frame, and the move must still count.
    Input::InjectPointerMove(kMousePointerId, right.x + 50, right.y);
    Input::InjectPointerUp(kMousePointerId, right.x + 50, right.y);
    Frames(1);
    EXPECT_FLOAT_EQ(settings.masterVolume, 1.0f);
    // The handle is measured one frame after the value has changed, once it has had time to move.
    Frames(1);
    const auto knob = world->FindPath("SettingsPanel/Window/Volume/Handle")
                          ->GetComponent<RectTransform>()
                          ->GetScreenCorners();
    const auto percent =
        world->FindPath("SettingsPanel/Window/Percent")->GetComponent<RectTransform>()->GetScreenCorners();
    EXPECT_LT(knob[2].x, percent[0].x) << "the knob at full volume leaves the percentage readable";
}

TEST_F(SettingsPanelTest, ClosingGivesBackWhateverTimeScaleTheGameHad) {
    // A game already paused is the case that matters: if closing simply set the scale to 1, the
    // game would start running behind its pause screen.
    Time::SetTimeScale(0);  // the pause screen is up
    panel->Open();
    panel->Close();
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

class SettingsLauncherTest : public SceneFixture {};

// No panel is created in this world, so Open has nothing to show and must leave a log line instead
// of failing silently.
TEST_F(SettingsLauncherTest, WithoutAPanelOpeningSaysSo) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Settings", "components": [{"type": "SettingsLauncher"}]}]})"));
    Find("Settings")->GetComponent<SettingsLauncher>()->Open();
    EXPECT_TRUE(Logged("settings: this run has no settings panel"));
}

}  // namespace
}  // namespace quentest
