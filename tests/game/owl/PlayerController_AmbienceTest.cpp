// PlayerController's ambience: the wind above 770, the ground below, in every game state.
#include "tests/game/owl/OwlFixture.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

class PlayerController_AmbienceTest : public OwlFixture {
protected:
    bool Enabled(const char* path) { return Get<engine::AudioSource>(path)->enabled(); }
};

TEST_F(PlayerController_AmbienceTest, AboveSevenHundredSeventyTheWindReplacesTheGround) {
    struct Case {
        float height;
        bool wind;
    } cases[] = {{770, false}, {770.1f, true}, {10, false}, {900, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadOwl());
        // The ambience follows the height in every state.
        game::GameManager::Instance->ChangeState("Pause");
        body().SetPosition({0, c.height, 0});
        Frames(1);
        EXPECT_EQ(Enabled("Player/Wind"), c.wind) << c.height;
        EXPECT_EQ(Enabled("Player/Ground"), !c.wind) << c.height;
    }
}

}  // namespace
}  // namespace quentest
