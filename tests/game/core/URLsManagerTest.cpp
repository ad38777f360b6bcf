// URLsManager: one manager for the whole run, serving the menu's and the game manager's links.
#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/URLsManager.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using game::URLsManager;

// Builds a scene with a URLsManager and a GameManager, where only the game page varies, so a
// recorded link tells which scene's manager answered. The tests load such scenes in turn, press
// the link methods of GameManager and read what the platform recorded. A manager kept from the
// first scene must go on serving the GameManager of the second.
std::string SceneWithLinks(const std::string& gamePage) {
    return R"({"objects": [
      {"name": "Links", "components": [{"type": "URLsManager", "gameURL": ")" +
           gamePage +
           R"(", "freeGamesURL": "https://example.com/more"}]},
      {"name": "GameManager", "components": [{"type": "GameManager"}]}]})";
}

class URLsManagerTest : public GameFixture {
protected:
    void SetUp() override { engine::Prefs::SetInt("tutor", 1); }
    const std::vector<std::string>& Links() { return engine::Platform::Links().RecordedLinks(); }
};

TEST_F(URLsManagerTest, TheFirstManagerSurvivesSceneLoadsAndALaterCopyGoes) {
    ASSERT_TRUE(Load(SceneWithLinks("https://example.com/first")));
    // The address is kept to compare identity after the second load; equal settings alone would
    // not prove that the same manager lived on.
    URLsManager* first = URLsManager::instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Load(SceneWithLinks("https://example.com/second")));
    // A frame passes before the count, which gives the second scene's copy time to be removed.
    Frames(1);
    EXPECT_EQ(URLsManager::instance.get(), first);
    EXPECT_EQ(world->FindObjectsOfType<URLsManager>().size(), 1u);
    game::GameManager::Instance->OpenGameURL();
    game::GameManager::Instance->OpenFreeGamesURL();
    // The game page must be that of the first scene, although the GameManager pressed here came
    // with the second.
    EXPECT_EQ(Links(), (std::vector<std::string>{"https://example.com/first", "https://example.com/more"}));
    EXPECT_TRUE(Logged("GameURL"));
    EXPECT_TRUE(Logged("FreeGamesURL"));
}

TEST_F(URLsManagerTest, WithoutAManagerTheLinkButtonsDoNothing) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager"}]}]})"));
    game::GameManager::Instance->OpenGameURL();
    EXPECT_TRUE(Links().empty());
}

}  // namespace
}  // namespace quentest
