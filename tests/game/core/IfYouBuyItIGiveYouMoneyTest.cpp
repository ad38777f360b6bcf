// IfYouBuyItIGiveYouMoney: the gift goes to the game manager's record, not yet to the store.
#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/IfYouBuyItIGiveYouMoney.h"
#include "game/core/Sounder.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Pays out the gift once in a scene with a sound pool and a game manager, then compares the
// manager's record in memory with the stored values.
class IfYouBuyItIGiveYouMoneyTest : public GameFixture {};

TEST_F(IfYouBuyItIGiveYouMoneyTest, GetMoneyAddsTheGiftPlaysTheCoinsAndMarksItPaid) {
    engine::Prefs::SetInt("tutor", 1);
    // Stored before the scene loads, because the manager's record starts from it: 25 plus a gift
    // of 100000 gives 100025.
    engine::Prefs::SetInt("xpCurrency", 25);
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "SoundPool", "components": [{"type": "Sounder"}]},
      {"name": "GameManager", "components": [{"type": "GameManager"}, {"type": "IfYouBuyItIGiveYouMoney"}]}]})"));
    Find("GameManager")->GetComponent<game::IfYouBuyItIGiveYouMoney>()->getMoney();
    EXPECT_EQ(game::GameManager::Instance->playerInfo.xpCurrency, 100025);
    EXPECT_EQ(engine::Prefs::GetInt("money", 0), 100);
    // The store still holds the old amount, so the gift exists in memory alone at this point.
    EXPECT_EQ(engine::Prefs::GetInt("xpCurrency", 0), 25);
    EXPECT_TRUE(game::Sounder::Instance->IsPlaying("get_goins"));
}

}  // namespace
}  // namespace quentest
