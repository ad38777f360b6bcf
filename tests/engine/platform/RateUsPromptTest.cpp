// The rate prompt: when it asks, what its buttons open, and how it copes without its data.
#include "TempFolder.h"
#include "tests/common/SceneFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RateUsPrompt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Runs the rate prompt in a tiny scene and checks when its panel appears and which links come out.
// Loading the scene and running frames lets the component start and react; the tests then count
// won levels, click the panel's buttons or call the prompt directly, and read the result from
// Platform's recorded links. That a run has already asked is remembered beyond a single scene, so
// ResetRun is needed around each test along with Platform::Reset.
constexpr const char* promptScene = R"({"objects": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Rating", "components": [{"type": "RateUsPrompt", "feedbackSubject": "Owl & friends?"}]}
]})";

const std::string storePage = "https://play.google.com/store/apps/details?id=com.brackenholt.quenmoor";

class RateUsPromptTest : public quentest::SceneFixture {
protected:
    // Run state and links are reset before the scene is loaded, so the new prompt starts without
    // leftovers. The frame at the end gives it the chance to start and load its data.
    void SetUp() override {
        Platform::Reset();
        RateUsPrompt::ResetRun();
        Screen::SetSize(1280, 720);
        ASSERT_TRUE(Load(promptScene));
        Frames(1);
    }
    void TearDown() override {
        Assets::SetRoot(savedRoot);
        RateUsPrompt::ResetRun();
        Platform::Reset();
    }

    // Looks the prompt up on each call, so it follows a newly loaded scene, but it must not be
    // used once the "Rating" object is gone.
    RateUsPrompt& Prompt() const { return *Find("Rating")->GetComponent<RateUsPrompt>(); }
    // Runs a frame after each win so that the prompt can react to it, which lets a test see
    // exactly which win opens the panel.
    void WinLevels(int count) {
        for (int i = 0; i < count; ++i) {
            RateUsPrompt::CountWonLevel();
            Frames(1);
        }
    }
    const std::vector<std::string>& Opened() const { return Platform::Links().RecordedLinks(); }

    const std::string savedRoot = Assets::Root();
};

TEST_F(RateUsPromptTest, LoadsItsDataAtStartUp) {
    ASSERT_TRUE(Prompt().data());
    EXPECT_EQ(Prompt().data()->Get_Bundle_ID_Android(), "com.brackenholt.quenmoor");
}

TEST_F(RateUsPromptTest, AsksAfterTheThirdWonLevelAndNeverTwiceInARun) {
    WinLevels(2);
    EXPECT_FALSE(Prompt().IsAsking());
    WinLevels(1);
    ASSERT_TRUE(Prompt().IsAsking());
    ASSERT_NE(Find("RatePrompt"), nullptr);
    // The high sorting order is there to keep the panel above other canvases.
    EXPECT_GT(Find("RatePrompt")->GetComponent<Canvas>()->sortingOrder, 1000);
    Prompt().Later();
    // The panel is looked for only after another frame, which gives its removal time to take
    // effect.
    Frames(1);
    EXPECT_EQ(Find("RatePrompt"), nullptr);

    // The next level's scene brings a new prompt; the run has asked already.
    ASSERT_TRUE(Load(promptScene));
    WinLevels(3);
    // Neither three more wins nor a direct request may open the panel again, even though this
    // prompt is a new object.
    Prompt().Ask();
    EXPECT_FALSE(Prompt().IsAsking());
    EXPECT_TRUE(Opened().empty());
}

TEST_F(RateUsPromptTest, RateButtonOpensTheStorePageAndClosesThePanel) {
    WinLevels(3);
    Object* rate = Find("RatePrompt/Backdrop/Panel/RateButton");
    // Must be an ASSERT, since the pointer is dereferenced in the next step.
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(ClickButton(*rate));
    Frames(1);
    EXPECT_FALSE(Prompt().IsAsking());
    EXPECT_EQ(Opened(), std::vector<std::string>{storePage});
}

TEST_F(RateUsPromptTest, LaterButtonClosesThePanelWithoutALink) {
    WinLevels(3);
    Object* later = Find("RatePrompt/Backdrop/Panel/LaterButton");
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(ClickButton(*later));
    Frames(1);
    EXPECT_FALSE(Prompt().IsAsking());
    // Closing the panel alone proves little, as the rate button does that too; the empty list
    // tells the two apart.
    EXPECT_TRUE(Opened().empty());
}

TEST_F(RateUsPromptTest, FeedbackMailCarriesTheAddressAndAnEncodedSubject) {
    // Called directly, without an open panel. In the subject "Owl & friends?" the spaces become
    // %20, "&" becomes %26 and "?" becomes %3F; a bare "&" would end the subject field. The "@" of
    // the address stays as it is.
    Prompt().SendFeedback();
    EXPECT_EQ(Opened(),
              std::vector<std::string>{"mailto:support@brackenholt.example?subject=Owl%20%26%20friends%3F"});
}

TEST_F(RateUsPromptTest, WithoutItsDataThePromptNeverAsksAndOpensNothing) {
    test::TempFolder empty;
    Assets::SetRoot(empty.path().string());
    Log::Clear();
    // The scene is loaded again because the prompt from SetUp has already read its data from the
    // shipped assets.
    ASSERT_TRUE(Load(promptScene));
    Frames(1);
    EXPECT_FALSE(Prompt().data());
    EXPECT_TRUE(Logged("RateUsData could not be loaded: " + empty.path().string()));
    WinLevels(3);
    EXPECT_FALSE(Prompt().IsAsking());
    // No panel opens, so the actions are called directly. Each must log what is missing and must
    // not build a link without an identifier or address.
    Prompt().Rate();
    Prompt().SendFeedback();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(Logged("RateUsPrompt: no Android package identifier in RateUsData"));
    EXPECT_TRUE(Logged("RateUsPrompt: no feedback address in RateUsData"));
}

TEST_F(RateUsPromptTest, DestroyingThePromptTakesItsPanelAlong) {
    WinLevels(3);
    ASSERT_NE(Find("RatePrompt"), nullptr);
    // The panel must not stay on screen once the prompt behind its buttons is gone.
    world->Destroy(Find("Rating"));
    Frames(1);
    EXPECT_EQ(Find("RatePrompt"), nullptr);
}

}  // namespace
}  // namespace engine
