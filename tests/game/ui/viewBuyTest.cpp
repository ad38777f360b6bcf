// viewBuy in the scene's upgrade window: buying a look, wearing an owned one again, too little gold.
#include "tests/game/ui/UiFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/UpgradeBox.h"
#include "game/ui/viewBuy.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using game::viewBuy;

// Tests the look buttons of the upgrade window by pressing them or calling buyTexture. Each
// button's id indexes its lists of pictures, colours, prices and owned flags. Buying takes the
// gold, colours the owl's mesh, stores the look's index in currentHair and marks it as owned. An
// owned look can be worn again without paying. Ownership lasts only as long as the loaded scene.
constexpr const char* kWindow = "Windows/UpgradeWindow";

class viewBuyTest : public UiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadWindows());
        // The buttons sit inside the upgrade window, which starts hidden, so it must be opened
        // before they are pressed.
        Get<game::UpgradeBox>(kWindow)->Show();
        Frames(1);
    }
    std::string Skin(const char* name) { return std::string(kWindow) + "/Skin" + name; }
    viewBuy& button(const char* name) { return *Get<viewBuy>(Skin(name)); }
    engine::Color worn() { return Get<engine::MeshRenderer>("Player/MeshPlayer")->color; }
    std::string Label(const char* name) { return Get<engine::UiText>(Skin(name) + "/Price")->text; }
};

TEST_F(viewBuyTest, EachButtonShowsItsPictureAndPriceAndTheDefaultLookIsOwned) {
    for (const char* name : {"Brown", "Golden", "Ash", "Night"}) {
        const viewBuy& b = button(name);
        EXPECT_EQ(Get<engine::UiImage>(Skin(name))->sprite, b.spArray[static_cast<size_t>(b.id)]) << name;
    }
    EXPECT_EQ(Label("Brown"), "OWNED");
    EXPECT_EQ(Label("Golden"), "1500");
    // At least two looks besides the default, each of its own colour.
    const auto& skins = button("Brown").textureArray;
    ASSERT_GE(skins.size(), 3u);
    // Index 0 is the default look in plain white, so wearing it leaves the mesh untinted.
    EXPECT_EQ(skins[0], engine::Color(1));
    EXPECT_NE(skins[1], skins[0]);
    EXPECT_NE(skins[2], skins[1]);
}

TEST_F(viewBuyTest, BuyingPaysWearsCountsAndMarksTheLookOwned) {
    progress().xpCurrency = 2000;
    ASSERT_TRUE(Press(Skin("Golden")));
    // The price of 1500 is taken from 2000.
    EXPECT_EQ(progress().xpCurrency, 500);
    EXPECT_EQ(worn(), button("Golden").textureArray[1]);
    EXPECT_EQ(owl().currentHair, 1);
    EXPECT_EQ(Label("Golden"), "OWNED");
    // The window's gold follows, and nothing was saved.
    EXPECT_EQ(Get<engine::UiText>(std::string(kWindow) + "/Gold/Text")->text, "500");
    // Unlike a stat upgrade, buying a look does not write the record.
    EXPECT_FALSE(engine::Prefs::HasKey("xpCurrency"));

    // Switching to the default and back shows that an owned look costs nothing: 500 would not
    // cover the price of 1500 again.
    ASSERT_TRUE(Press(Skin("Brown")));
    EXPECT_EQ(worn(), engine::Color(1));
    ASSERT_TRUE(Press(Skin("Golden")));
    EXPECT_EQ(progress().xpCurrency, 500);
    EXPECT_EQ(owl().currentHair, 1);
    EXPECT_EQ(worn(), button("Golden").textureArray[1]);
}

TEST_F(viewBuyTest, TooLittleGoldChangesNothing) {
    // One gold short of the price of 3000.
    progress().xpCurrency = 2999;
    ASSERT_TRUE(Press(Skin("Ash")));
    EXPECT_EQ(progress().xpCurrency, 2999);
    EXPECT_EQ(worn(), engine::Color(1));
    EXPECT_EQ(owl().currentHair, 0);
    EXPECT_EQ(Label("Ash"), "3000");
}

TEST_F(viewBuyTest, ANegativePriceInTheSceneIsFreeAndNeverAddsGold) {
    // Subtracting -400 as it stands would raise the gold from 0 to 400; the price has to count as
    // 0 instead.
    button("Night").textureCount[3] = -400;
    progress().xpCurrency = 0;
    button("Night").buyTexture();
    EXPECT_EQ(progress().xpCurrency, 0);
    EXPECT_EQ(worn(), button("Night").textureArray[3]);
}

TEST_F(viewBuyTest, ABoughtLookIsNotOwnedAfterTheSceneReloads) {
    progress().xpCurrency = 2000;
    button("Golden").buyTexture();
    FreshWorld();
    ASSERT_TRUE(LoadWindows());
    Get<game::UpgradeBox>(kWindow)->Show();
    Frames(1);
    // The flag belongs to the button component, so a new scene starts with it cleared, and the owl
    // wears the default look again.
    EXPECT_EQ(button("Golden").bought[1], 0);
    EXPECT_EQ(worn(), engine::Color(1));
}

}  // namespace
}  // namespace quentest
