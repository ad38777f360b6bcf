// AllayManager: the flock restored from the saved counts, and gathered after the owl's death.
#include "tests/game/flock/FlockFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/flock/AllayManager.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using AllayManagerTest = FlockFixture;

/// Three neutral owls and a restorer whose gathering point is "Gather" at (20, 10, 20).
std::string Owls() {
    // The owls start 40 units or more from the player, out of reach of its recruiting trigger
    // (radius 5), and far from the gathering point, so an owl found near that point was put there
    // by the restorer.
    return OwlEntry("Owl1", "[-40, 10, 0]") + ",\n" + OwlEntry("Owl2", "[-40, 10, 30]") + ",\n" +
           OwlEntry("Owl3", "[-40, 10, 60]") + R"(,
        {"name": "Gather", "transform": {"position": [20, 10, 20]}},
        {"name": "Flock", "components": [{"type": "AllayManager", "StartPos": {"ref": "Gather"},
                                          "hChild": {"ref": "Baby"}}]})";
}

// A copy keeps the template's name, so the name separates babies from restored companions, which
// share the "ally" tag. The template is left out as long as its tag has been set back to
// "neutral".
std::vector<engine::Object*> Babies() {
    std::vector<engine::Object*> babies;
    for (engine::Object* o : engine::Object::FindGameObjectsWithTag("ally")) {
        if (o->name == "Baby") babies.push_back(o);
    }
    return babies;
}

TEST_F(AllayManagerTest, TwoCompanionsAndABabyStandAroundTheStartPointAndCountAsBred) {
    // The counts must be saved before LoadFlock, because the flock is restored during the load and
    // the single frame that it runs.
    engine::Prefs::SetInt("MyAlly", 2);
    engine::Prefs::SetInt("MyChildren", 1);
    ASSERT_TRUE(LoadFlock(Owls()));
    // Companions line up along x from the gathering point at steps of 4: 20 + 4 = 24 for the first
    // and 20 + 8 = 28 for the second. The baby takes the point itself. The tolerance of 0.3 covers
    // what the owls may move in the first frame.
    for (auto [path, x] : {std::pair{"Owl1", 24.0f}, std::pair{"Owl2", 28.0f}}) {
        const engine::Object& owl = *Find(path);
        EXPECT_EQ(owl.tag, "ally") << path;
        EXPECT_TRUE(owl.GetComponent<game::allyScript>()->isAlly) << path;
        // One saved baby is enough to mark both companions as bred; the test without babies shows
        // the flag left off.
        EXPECT_TRUE(owl.GetComponent<game::allyScript>()->iFuckedWithYou) << path;
        EXPECT_TRUE(owl.GetComponent<engine::SphereCollider>()->enabled()) << path;
        EXPECT_NEAR(owl.transform().position().x, x, 0.3f) << path;
        EXPECT_NEAR(owl.transform().position().z, 20, 0.3f) << path;
    }
    // Two saved companions use up two of the three owls, and the third must stay recruitable.
    EXPECT_EQ(Find("Owl3")->tag, "neutral");
    EXPECT_FALSE(script("Owl3").isAlly);

    const std::vector<engine::Object*> babies = Babies();
    ASSERT_EQ(babies.size(), 1u);
    EXPECT_NEAR(glm::distance(babies[0]->transform().position(), engine::Vector3(20, 10, 20)), 0, 0.3f);
    const auto& baby = *babies[0]->GetComponent<game::allyScript>();
    EXPECT_TRUE(baby.isAlly && baby.iAmYourChild && baby.iFuckedWithYou);
    // The copy gets the larger body of 1.4 while the template goes back to 0.8, so the radius must
    // not leak from one to the other.
    EXPECT_FLOAT_EQ(babies[0]->GetComponent<engine::CapsuleCollider>()->radius(), 1.4f);
    EXPECT_TRUE(babies[0]->GetComponent<engine::SphereCollider>()->enabled());

    // The template is set back to a recruitable owl with the small body.
    const engine::Object& babyTemplate = *Find("Baby");
    // Later babies are copied from this same object, so whatever was set on it for one copy has to
    // be undone, or the template would itself count as a companion.
    EXPECT_EQ(babyTemplate.tag, "neutral");
    EXPECT_FALSE(babyTemplate.GetComponent<game::allyScript>()->isAlly);
    EXPECT_FALSE(babyTemplate.GetComponent<game::allyScript>()->iFuckedWithYou);
    EXPECT_FALSE(babyTemplate.GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_FLOAT_EQ(babyTemplate.GetComponent<engine::CapsuleCollider>()->radius(), 0.8f);
    EXPECT_EQ(babyTemplate.GetComponent<engine::CapsuleCollider>()->center(),
              engine::Vector3(0, 0.86f, 0.27f));
}

// "MyChildren" is left unset here, which reads as no babies, so the restored owl can still be
// offered as a partner.
TEST_F(AllayManagerTest, WithoutBabiesTheRestoredCompanionsAreFreeToBreed) {
    engine::Prefs::SetInt("MyAlly", 1);
    ASSERT_TRUE(LoadFlock(Owls()));
    EXPECT_TRUE(script("Owl1").isAlly);
    EXPECT_FALSE(script("Owl1").iFuckedWithYou);
    EXPECT_TRUE(Babies().empty());
}

TEST_F(AllayManagerTest, MoreSavedCompanionsThanOwlsRestoresTheOwlsThereAre) {
    // Six are asked for and three exist, so the restoring has to stop when it runs out of owls.
    engine::Prefs::SetInt("MyAlly", 6);
    ASSERT_TRUE(LoadFlock(Owls()));
    EXPECT_EQ(engine::Object::FindGameObjectsWithTag("ally").size(), 3u);
}

TEST_F(AllayManagerTest, TheFlockGathersAtTheStartPoint1_3SecondsAfterTheOwlDies) {
    // Survival, where the owl respawns and time goes on.
    engine::Prefs::SetInt("GAMEMODE", 1);
    // The game mode is set before LoadFlock, which picks level 3 when no mode has been saved.
    engine::Prefs::SetInt("MyAlly", 2);
    ASSERT_TRUE(LoadFlock(Owls()));
    Find("Owl1")->transform().SetPosition({60, 10, 60});
    // With its script off, Owl2 cannot fly anywhere by itself, so it shows the exact moment and
    // place of the gathering. Owl1 keeps flying, hence its wider tolerance of 0.5 against 0.05.
    Find("Owl2")->GetComponent<game::allyScript>()->SetEnabled(false);
    Find("Owl2")->transform().SetPosition({-60, 10, 60});
    owl().healthCurrent = 0;
    // A step is 0.02 s, so 60 frames make 1.2 s and the 10 that follow make 1.4 s, one check on
    // either side of the 1.3 s delay.
    Step(60);
    EXPECT_GT(glm::distance(Find("Owl2")->transform().position(), engine::Vector3(20, 10, 20)), 10)
        << "not yet after 1.2 s";
    Step(10);
    EXPECT_NEAR(glm::distance(Find("Owl2")->transform().position(), engine::Vector3(20, 10, 20)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(Find("Owl1")->transform().position(), engine::Vector3(20, 10, 20)), 0, 0.5f);
}

}  // namespace
}  // namespace quentest
