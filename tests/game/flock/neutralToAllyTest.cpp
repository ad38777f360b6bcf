// neutralToAlly: what is offered on entering, and what the button does.
#include "tests/game/flock/FlockFixture.h"

#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

#include <set>

namespace quentest {
namespace {

using neutralToAllyTest = FlockFixture;

// The player stands at (0, 10, 0) with a trigger of radius 5, so this point is 2 units away and
// inside it, while kFar is 60 units away and outside.
const engine::Vector3 kNear{2, 10, 0};
const engine::Vector3 kFar{60, 10, 0};

// No slot is granted, so entering can only produce the label. The owl's script is off in these
// tests so that it stays where it is put.
TEST_F(neutralToAllyTest, WithoutASlotANeutralOwlShowsTheLevelThePlayerNeeds) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Owl", "[60, 10, 0]", "neutral", R"("enabled": false)")));
    struct Case {
        int level;
        const char* text;
    } cases[] = {
        {4, "You must be at least 5 level to to recruit new falcon to your flock"},
        {5, "You must be at least 15 level to to recruit new falcon to your flock"},
        {14, "You must be at least 15 level to to recruit new falcon to your flock"},
        {29, "You must be at least 30 level to to recruit new falcon to your flock"},
        {30, "You must be at least 35 level to to recruit new falcon to your flock"},
        {49, "You must be at least 50 level to to recruit new falcon to your flock"},
        // Past the last slot the label keeps what it said before.
        {50, "You must be at least 50 level to to recruit new falcon to your flock"},
    };
    // The cases depend on their order: the one for level 50 expects the text left by level 49. The
    // levels sit on both sides of a threshold, as with 4 and 5, to show that reaching a level
    // already asks for the next one.
    for (const Case& c : cases) {
        info().PLEVEL = c.level;
        // What is offered is decided on entering, so the owl must leave and come back for a new
        // level to be taken into account. MoveTo runs a frame each time, which lets the trigger
        // see both moves.
        MoveTo("Owl", kFar);
        MoveTo("Owl", kNear);
        EXPECT_EQ(Get<engine::UiText>("Label")->text, c.text) << "level " << c.level;
        EXPECT_TRUE(Find("Label")->activeSelf());
        EXPECT_FALSE(Find("Button")->activeSelf());
        // Without a slot the owl is not remembered, so a press would have nothing to recruit.
        EXPECT_FALSE(sense().ally);
    }
    // Leaving hides the button but never the label.
    MoveTo("Owl", kFar);
    EXPECT_TRUE(Find("Label")->activeSelf());
}

TEST_F(neutralToAllyTest, ARecruitCountsTagsAndArmsTheCompanionThenOffersBreedingOnce) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Owl", "[60, 10, 0]", "neutral", R"("enabled": false)")));
    info().PLEVEL = 10;
    // One slot of each kind is granted: the first is spent by the recruit, the second lets the
    // same owl be offered for breeding afterwards.
    info().allyAmount = 1;
    info().childAmount = 1;
    MoveTo("Owl", kNear);
    EXPECT_EQ(sense().ally.get(), Find("Owl"));
    EXPECT_TRUE(Find("Button")->activeSelf());
    EXPECT_EQ(Get<engine::UiImage>("Button")->sprite, "ring");

    // This is the action behind the button, called directly. What it does depends on which
    // reference the trigger holds: ally, allyLover or misObj.
    sense().GetOverHere();
    EXPECT_EQ(Find("Owl")->tag, "ally");
    EXPECT_TRUE(script("Owl").isAlly);
    EXPECT_TRUE(Get<engine::SphereCollider>("Owl")->enabled()) << "its enemy detection is on";
    EXPECT_EQ(info().MyAlly, 1);
    EXPECT_EQ(info().allyAmount, 0);
    EXPECT_EQ(owl().currentFox, 1) << "counts as a fox in the fox level";
    EXPECT_TRUE(Find("Box/Herd1")->activeSelf());
    EXPECT_FALSE(Find("Button")->activeSelf());
    // The reference outlives the press and is replaced when the trigger meets the owl again under
    // its new tag, as the end of the test shows.
    EXPECT_EQ(sense().ally.get(), Find("Owl")) << "still pointing at the new companion";

    // Without moving, the re-armed trigger meets the companion anew and offers breeding.
    Step(10);
    // Ten frames make 0.2 s and twenty make 0.4 s, so the re-arming ends somewhere between these
    // two checks.
    EXPECT_FALSE(Find("Button")->activeSelf()) << "still re-arming after 0.2 s";
    Step(10);
    EXPECT_TRUE(Find("Button")->activeSelf());
    EXPECT_EQ(Get<engine::UiImage>("Button")->sprite, "heart");
    EXPECT_EQ(sense().allyLover.get(), Find("Owl"));
    // The offers exclude each other: once the owl is held as a partner it is no longer held as a
    // recruit, so the next press breeds.
    EXPECT_FALSE(sense().ally);
}

TEST_F(neutralToAllyTest, BreedingCopiesTheTemplateBesideThePartnerAndSetsTheTemplateBack) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[60, 10, 0]", "ally", R"("isAlly": true, "enabled": false)")));
    info().childAmount = 1;
    // This is about 3.2 units from the player, inside the trigger's radius of 5. The spot has
    // different x and z values, so a mix-up of the two would show in the baby's position.
    MoveTo("Mate", {1, 10, 3});
    ASSERT_EQ(sense().allyLover.get(), Find("Mate"));

    sense().GetOverHere();
    EXPECT_EQ(info().MyChildren, 1);
    EXPECT_EQ(info().childAmount, 0);
    EXPECT_EQ(owl().currentChild, 1);
    EXPECT_TRUE(script("Mate").iFuckedWithYou);
    EXPECT_TRUE(Find("Box/Baby1")->activeSelf());
    EXPECT_TRUE(Get<engine::UiImage>("Flash")->enabled());

    engine::Object* baby = nullptr;
    // The template shares the name "Baby", but its tag is back to "neutral" by now, so the search
    // by tag yields the copy.
    for (engine::Object* o : engine::Object::FindGameObjectsWithTag("ally")) {
        if (o->name == "Baby") baby = o;
    }
    ASSERT_NE(baby, nullptr);
    // The baby appears 2 units along x and 2 along z from its partner: (1, 10, 3) becomes (3, 10,
    // 5).
    EXPECT_EQ(baby->transform().position(), engine::Vector3(3, 10, 5));
    const auto* babyScript = baby->GetComponent<game::allyScript>();
    EXPECT_TRUE(babyScript->isAlly);
    EXPECT_TRUE(babyScript->iAmYourChild);
    // The template is recruitable again, untouched otherwise.
    const engine::Object& babyTemplate = *Find("Baby");
    // The copy is made from the template while it is set up as a baby, so its state has to be
    // undone in the same press, before another frame or another copy can see it.
    EXPECT_FALSE(babyTemplate.activeSelf());
    EXPECT_EQ(babyTemplate.tag, "neutral");
    EXPECT_FALSE(babyTemplate.GetComponent<game::allyScript>()->isAlly);
    EXPECT_FALSE(babyTemplate.GetComponent<game::allyScript>()->iAmYourChild);

    // The baby marks itself as bred at start-up; the flash goes off 2 s after the press.
    Step(98);
    EXPECT_TRUE(babyScript->iFuckedWithYou);
    EXPECT_TRUE(Get<engine::UiImage>("Flash")->enabled());
    // 98 frames are 1.96 s, when the flash is still on; 3 more make 2.02 s, just past its 2 s.
    Step(3);
    EXPECT_FALSE(Get<engine::UiImage>("Flash")->enabled());

    // A bred partner is never offered again, nor served by a second press.
    info().childAmount = 1;
    // A slot is free again and the partner enters anew, so the bred flag is what holds the offer
    // back.
    MoveTo("Mate", kFar);
    MoveTo("Mate", {1, 10, 3});
    EXPECT_FALSE(Find("Button")->activeSelf());
    EXPECT_FALSE(sense().allyLover);
    EXPECT_EQ(info().MyChildren, 1);
}

// Both slots are free, so the missing offer comes from the companion being bred and not from a
// lack of slots.
TEST_F(neutralToAllyTest, ABredCompanionOffersNothingButClearsOtherOffers) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Owl", "[60, 10, 0]", "neutral", R"("enabled": false)") + ",\n" +
                          OwlEntry("Mate", "[-60, 10, 0]", "ally",
                                   R"("isAlly": true, "iFuckedWithYou": true, "enabled": false)")));
    info().allyAmount = 1;
    info().childAmount = 1;
    MoveTo("Owl", kNear);
    ASSERT_TRUE(sense().ally);
    // The neutral owl is still inside the trigger, yet the newcomer's entry drops it: the
    // references follow the latest arrival and not everyone in range.
    MoveTo("Mate", {-2, 10, 0});
    EXPECT_FALSE(sense().ally);
    EXPECT_FALSE(sense().allyLover);
    EXPECT_TRUE(Find("Button")->activeSelf()) << "keeps its state";
    EXPECT_EQ(Get<engine::UiImage>("Button")->sprite, "ring") << "and its picture";
    EXPECT_FALSE(Find("Label")->activeSelf());
}

// No baby slot is granted, so the label names the next breeding level. Level 10 already asks for
// 20, the same rule as for recruiting.
TEST_F(neutralToAllyTest, WithoutABabySlotACompanionShowsTheBreedingLevel) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Mate", "[60, 10, 0]", "ally", R"("isAlly": true, "enabled": false)")));
    for (auto [level, text] :
         {std::pair{9, "Get 10 level to breed"}, std::pair{10, "Get 20 level to breed"}}) {
        info().PLEVEL = level;
        MoveTo("Mate", kFar);
        MoveTo("Mate", kNear);
        EXPECT_EQ(Get<engine::UiText>("Label")->text, text);
        EXPECT_TRUE(Find("Label")->activeSelf());
        EXPECT_FALSE(Find("Button")->activeSelf());
    }
}

TEST_F(neutralToAllyTest, AMissionGiverGivesMissionOneOrTwoAboutSusla) {
    ASSERT_TRUE(LoadFlock(
        R"({"name": "Giver", "tag": "misGiver", "transform": {"position": [3, 10, 0]},
            "components": [{"type": "SphereCollider", "radius": 0.5}]})"));
    // The giver stands 3 units from the player from the start, so the one frame run by LoadFlock
    // is enough for the trigger to find it.
    ASSERT_EQ(sense().misObj.get(), Find("Giver"));
    EXPECT_TRUE(Find("Button")->activeSelf());
    EXPECT_EQ(Get<engine::UiImage>("Button")->sprite, "circle") << "the picture is left as it was";
    engine::Random::InitState(7);
    std::set<int> ids;
    // A press does not use the giver up, so it can be repeated without entering again. Forty draws
    // from a fixed seed are ample to see both missions, and the set also shows that no other
    // number turns up.
    for (int i = 0; i < 40; ++i) {
        sense().GetOverHere();
        ids.insert(Get<game::MissionManager>("GameManager")->myMisId);
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2}));
}

TEST_F(neutralToAllyTest, APressWhoseOwlOrTemplateHasGoneDoesNothing) {
    ASSERT_TRUE(LoadFlock(OwlEntry("Owl", "[60, 10, 0]", "neutral", R"("enabled": false)") + ",\n" +
                          OwlEntry("Mate", "[-60, 10, 0]", "ally", R"("isAlly": true, "enabled": false)")));
    info().allyAmount = 1;
    info().childAmount = 1;
    MoveTo("Owl", kNear);
    ASSERT_TRUE(sense().ally);
    engine::Destroy(Find("Owl"));
    // The step lets the destruction take effect before the press, so that the remembered owl reads
    // as gone.
    Step(1);
    sense().GetOverHere();
    // The slot must not be spent when there is no owl to recruit, and the press must not fall
    // through to giving a mission.
    EXPECT_EQ(info().allyAmount, 1);
    EXPECT_EQ(info().MyAlly, 0);
    EXPECT_EQ(Get<game::MissionManager>("GameManager")->myMisId, 0) << "no side mission instead";

    MoveTo("Mate", {-2, 10, 0});
    ASSERT_TRUE(sense().allyLover);
    // The partner is still there but the template to copy is gone. The check has to come before
    // any change, so that the slot is kept and the partner stays free to breed.
    engine::Destroy(Find("Baby"));
    Step(1);
    sense().GetOverHere();
    EXPECT_EQ(info().MyChildren, 0);
    EXPECT_EQ(info().childAmount, 1);
    EXPECT_FALSE(script("Mate").iFuckedWithYou);
}

}  // namespace
}  // namespace quentest
