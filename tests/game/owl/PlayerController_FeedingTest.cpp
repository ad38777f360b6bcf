// PlayerController: the eat/drink prompt, meals of carcasses and wheat, and drinks from the river and
// barrels.
#include "tests/game/CreatureFixture.h"

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/owl/PlayerTriggerCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

/// Something 1 ahead of the owl at (0, 50, 0), inside its front probe.
std::string InFront(const std::string& name, const std::string& tag) {
    // The box spans z 0.8 to 1.2, wholly within the probe's reach. It has only a trigger collider
    // and no behaviour, so name and tag are all the owl can judge it by.
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "transform": {"position": [0, 50, 1]},
      "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4]}]})";
}

// Meals depend on what the front probe remembers: Facing places the object and lets the probe find
// it, then PlayerFood uses the remembered tag and object.
class PlayerControllerFeedingTest : public CreatureFixture {
protected:
    /// The owl with `name` tagged `tag` in front of it, once the probe has reported it; its stats are set
    /// low.
    void Facing(const std::string& name, const std::string& tag, const std::string& owlFields = "") {
        // Allows several calls within one test, as nothing of the previous object or owl stays
        // behind.
        FreshWorld();
        ASSERT_TRUE(LoadWith(InFront(name, tag), owlFields));
        Frames(3);
        // Set after the frames, because an owl at rest regains energy during physics steps.
        // Starting at 10 leaves room below the maximum, so gains can be read exactly.
        owl().foodCurrent = 10;
        owl().healthCurrent = 10;
        owl().energyCurrent = 10;
        owl().waterCurrent = 10;
    }
    engine::Object& button() { return *Find("FoodButton"); }
    std::string Sprite() { return button().GetComponent<engine::UiImage>()->sprite; }
    game::PlayerTriggerCollider& front() { return *owl().PTC; }
};

TEST_F(PlayerControllerFeedingTest, TheButtonOffersOnlyWhatIsNamedFoodAndShowsWhatItDoes) {
    struct Case {
        const char* name;
        const char* tag;
        bool shown;
        const char* sprite;
    } cases[] = {
        {"FOODRAT", "Animal", true, "drumstick"}, {"FOODWheatField3", "food", true, "drumstick"},
        {"FOODRIVER", "water", true, "drop"},     {"FOODWaterBarrel1", "water", true, "drop"},
        {"BotRat", "Animal", false, ""},          {"WheatField", "food", false, ""},
        {"FOODEagle", "Bot", false, ""},          {"FOODStone", "Untagged", false, ""},
    };
    // Name and tag must both fit: BotRat and WheatField fail by their names, FOODEagle and
    // FOODStone by their tags.
    for (const Case& c : cases) {
        Facing(c.name, c.tag);
        // The button follows the probe in the frame update, so a frame has to pass first.
        Frames(1);
        EXPECT_EQ(button().activeSelf(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(Sprite(), c.sprite) << c.name;
        }
    }
}

TEST_F(PlayerControllerFeedingTest, EatingACarcassFeedsTeachesAndRemovesIt) {
    Facing("FOODRABBIT", "Animal");
    // Remembered so that the test checks the gain of 20 and does not depend on the starting XP.
    const int32_t xp = gm().playerInfo.XP;
    owl().PlayerFood();
    EXPECT_EQ(owl().animstate, 3);
    // From 10 each, a carcass gives 20 food, 16 health and 6 energy.
    EXPECT_EQ(owl().foodCurrent, 30);
    EXPECT_EQ(owl().healthCurrent, 26);
    EXPECT_EQ(owl().energyCurrent, 16);
    EXPECT_EQ(gm().playerInfo.XP, xp + 20);
    EXPECT_TRUE(Sounding("Eat2"));
    // The carcass is looked for only after a frame, by which time its removal must have taken
    // effect.
    Frames(1);
    EXPECT_EQ(Find("FOODRABBIT"), nullptr);
}

TEST_F(PlayerControllerFeedingTest, AWheatFieldFeedsTwiceWithoutTeaching) {
    Facing("FOODWheatField1", "food");
    const int32_t xp = gm().playerInfo.XP;
    owl().PlayerFood();
    Frames(1);
    owl().PlayerFood();
    // Two meals of 20 food and 16 health each: 10 + 40 = 50 and 10 + 32 = 42. The field survives
    // both, unlike a carcass.
    EXPECT_EQ(owl().foodCurrent, 50);
    EXPECT_EQ(owl().healthCurrent, 42);
    EXPECT_EQ(gm().playerInfo.XP, xp);
    EXPECT_NE(Find("FOODWheatField1"), nullptr);
}

TEST_F(PlayerControllerFeedingTest, TheRiverFillsWaterUpToTheMaximum) {
    Facing("FOODRIVER", "water");
    // Only 5 below the maximum, so the drink has to stop there.
    owl().waterCurrent = owl().waterMax - 5;
    owl().PlayerFood();
    EXPECT_EQ(owl().waterCurrent, owl().waterMax);
    EXPECT_EQ(owl().healthCurrent, 13);
    EXPECT_EQ(owl().energyCurrent, 15);
    EXPECT_TRUE(Sounding("drink"));
    EXPECT_EQ(front().coltag, "water") << "the river stays remembered";
    // The second drink needs no new contact, as the probe kept the river. It starts below zero and
    // ends at exactly 0.
    owl().waterCurrent = -30;
    owl().PlayerFood();
    EXPECT_EQ(owl().waterCurrent, 0);
}

TEST_F(PlayerControllerFeedingTest, ABarrelDrinkEndsTheMealAndForgetsTheBarrel) {
    Facing("FOODWaterBarrel2", "water");
    // A running meal timer does not block the drink, and the drink sets it to 0.
    owl().eatf = 3;
    owl().PlayerFood();
    EXPECT_EQ(owl().waterCurrent, 30);
    EXPECT_EQ(owl().healthCurrent, 13);
    EXPECT_EQ(owl().energyCurrent, 15);
    EXPECT_FLOAT_EQ(owl().eatf, 0);
    // Tag and object are forgotten together, so another PlayerFood finds no barrel to drink from.
    // The river, by contrast, stays.
    EXPECT_TRUE(front().coltag.empty());
    EXPECT_FALSE(front().colobj);
}

TEST_F(PlayerControllerFeedingTest, ASpecialMealInTheZoneCounts) {
    struct Case {
        const char* name;
        bool inZone;
        int32_t counted;
    } cases[] = {{"FOODRABBIT", true, 1}, {"FOODRABBIT", false, 0}, {"FOODRAT", true, 0}};
    for (const Case& c : cases) {
        Facing(c.name, "Animal");
        // Fetched after Facing, which builds a new world and with it a new zone.
        auto* zone = Get<game::TaskAuxScript>("Zone");
        zone->special_names = {"", "", "", "RABBIT"};
        SetInZone(c.inZone);
        owl().PlayerFood();
        // A meal counts only if the owl is in the zone and the animal is a listed one; each of the
        // two zero cases lacks one of these.
        EXPECT_EQ(owl().currentEat, c.counted) << c.name << c.inZone;
    }
}

TEST_F(PlayerControllerFeedingTest, NothingRememberedOrAVanishedMealOnlySetsTheEatingPose) {
    Facing("FOODRAT", "Animal");
    // No physics step follows, so the owl eats while its meal no longer exists. The pose is set
    // all the same, but no food is gained.
    engine::World::Current().DestroyImmediate(Find("FOODRAT"));
    owl().PlayerFood();
    EXPECT_EQ(owl().animstate, 3);
    EXPECT_EQ(owl().foodCurrent, 10);
    Frames(1);
    EXPECT_FALSE(button().activeSelf());
}

}  // namespace
}  // namespace quentest
