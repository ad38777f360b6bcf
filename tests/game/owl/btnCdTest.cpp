// btnCd: a spell button's cooldown overlay and its energy and water check.
#include "tests/game/CreatureFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/owl/btnCd.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Puts a cooldown component on a child of a button and checks when it lets the button be pressed.
// Two conditions work together: the owl must have the energy and water set in the scene, and no
// cooldown may be running. The component switches the parent's Button and draws the remaining time
// on its own filled image.
class btnCdTest : public CreatureFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadWith(
            R"({"name": "Swipe", "components": [{"type": "UiImage"}, {"type": "Button"}], "children": [
          {"name": "Cooldown", "components": [{"type": "UiImage", "enabled": false, "imageType": "Filled"},
                                              {"type": "btnCd", "energy": 45, "water": 40}]}]})"));
        Frames(1);
    }
    game::btnCd& cooldown() { return *Get<game::btnCd>("Swipe/Cooldown"); }
    engine::UiImage& overlay() { return *Get<engine::UiImage>("Swipe/Cooldown"); }
    bool Usable() { return Get<engine::Button>("Swipe")->interactable; }
};

// The costs are inclusive limits: 45 energy and 40 water are enough, while one less of either
// blocks the button.
TEST_F(btnCdTest, TheButtonIsUsableOnlyWhenTheOwlCanPay) {
    EXPECT_EQ(cooldown().pl.get(), &owl());
    struct Case {
        int32_t energy, water;
        bool usable;
    } cases[] = {{45, 40, true}, {44, 40, false}, {45, 39, false}, {300, 300, true}};
    for (const Case& c : cases) {
        owl().energyCurrent = c.energy;
        owl().waterCurrent = c.water;
        Frames(1);
        EXPECT_EQ(Usable(), c.usable) << c.energy << " " << c.water;
    }
    EXPECT_FLOAT_EQ(overlay().fillAmount(), 0) << "no cooldown has run yet";
}

TEST_F(btnCdTest, ACooldownGreysTheButtonAndItsOverlayShrinksInGameTime) {
    cooldown().SetTimer(6);
    EXPECT_FLOAT_EQ(cooldown().startTimer, 6);
    Simulate(1.5f);
    EXPECT_FALSE(Usable());
    EXPECT_TRUE(overlay().enabled());
    // After 1.5 of 6 seconds, 4.5 are left, so the overlay is filled to 0.75.
    EXPECT_NEAR(overlay().fillAmount(), 4.5f / 6, 0.01f);
    gm().ChangeState("Pause");
    // Time spent in Pause must not count, so the timer still reads 4.5.
    Simulate(3);
    EXPECT_NEAR(cooldown().timer, 4.5f, 0.02f);
    gm().ChangeState("Play");
    // Slightly longer than the 4.5 seconds left, so the cooldown surely ends.
    Simulate(4.6f);
    EXPECT_TRUE(Usable());
    EXPECT_FLOAT_EQ(overlay().fillAmount(), 0);
}

}  // namespace
}  // namespace quentest
