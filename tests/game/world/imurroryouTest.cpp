// imurroryou: a second currency text follows the game manager's, whatever it says.
#include "tests/game/CreatureFixture.h"

#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Binds one mirror to the game manager and leaves a second unbound, then sets the currency and
// runs frames to see which texts change.
class imurroryouTest : public CreatureFixture {};

TEST_F(imurroryouTest, TheMirrorShowsTheCurrencyTextEveryFrame) {
    ASSERT_TRUE(LoadWith(R"({"name": "Gold", "components": [{"type": "UiText", "text": "?"}]},
      {"name": "Mirror", "components": [{"type": "UiText"},
        {"type": "imurroryou", "gm": {"ref": "GameManager", "component": "GameManager"}}]},
      {"name": "Unbound", "components": [{"type": "UiText", "text": "kept"}, {"type": "imurroryou"}]})"));
    gm().CurrencyText = Get<engine::UiText>("Gold");
    gm().playerInfo.xpCurrency = 1234;
    // Two frames let the manager write 1234 into Gold and the mirror copy it, whichever of them
    // updates first.
    Frames(2);
    ASSERT_EQ(Get<engine::UiText>("Gold")->text, "1234");
    EXPECT_EQ(Get<engine::UiText>("Mirror")->text, "1234");
    EXPECT_EQ(Get<engine::UiText>("Unbound")->text, "kept") << "without a game manager it leaves its text";
}

}  // namespace
}  // namespace quentest
