// The loading notice: shown once before each scene load, whichever way the load was asked for.
#include "tests/common/SceneFixture.h"

#include "engine/app/LoadingNotice.h"
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

// Replaces the notice's callback with one that counts calls and notes which scene is current at
// that moment. Seeing the old scene's name there proves that the notice comes before the scene is
// swapped. The first scene is itself loaded through the world after the callback is in place, so
// the setup resets the count afterwards and the tests start from 0.
class LoadingNoticeTest : public SceneFixture {
protected:
    void SetUp() override {
        Assets::SetRoot(QUEN_APP_FIXTURES "/assets");
        world->GetSystem<LoadingNotice>().show = [this] {
            ++shown;
            sceneWhenShown = world->sceneName();
        };
        ASSERT_TRUE(world->LoadSceneNow("walk"));
        shown = 0;
    }

    int shown = 0;
    std::string sceneWhenShown;
};

TEST_F(LoadingNoticeTest, ALoadAtTheEndOfAFrameShowsTheNoticeOnceBeforeTheOldSceneGoes) {
    Frames(3);
    EXPECT_EQ(shown, 0);
    // This only asks for the load; the scene changes at the end of the next frame, which is why a
    // frame has to run before the checks.
    world->LoadScene("ui");
    Frames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sceneWhenShown, "walk");
    EXPECT_EQ(world->sceneName(), "ui");
    Frames(2);
    EXPECT_EQ(shown, 1);
}

TEST_F(LoadingNoticeTest, AnImmediateLoadShowsItToo) {
    ASSERT_TRUE(world->LoadSceneNow("ui"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sceneWhenShown, "walk");
}

TEST_F(LoadingNoticeTest, ANoticeThatTakesThePendingLoadHoldsItUntilTheAppLoadsItWithoutASecondNotice) {
    std::string held;
    world->GetSystem<LoadingNotice>().show = [&] {
        ++shown;
        // Taking the name also clears the request, so the frame ends with nothing to load and
        // "walk" stays current.
        held = world->TakePendingScene();
    };
    world->LoadScene("ui");
    Frames(1);
    EXPECT_EQ(held, "ui");
    EXPECT_FALSE(world->sceneLoadPending());
    EXPECT_EQ(world->sceneName(), "walk");
    // An immediate load normally shows the notice, as the test above checks. This one must not,
    // since the notice for the same load was already shown when its name was taken, so the count
    // stays at 1.
    ASSERT_TRUE(world->LoadSceneNow(held));
    Frames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(world->sceneName(), "ui");
}

}  // namespace
}  // namespace quentest
