// The world of the game scene: ground, water, farm, borders, the mission zone per level and its prey.
#include "tests/game/GameFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/PropScatter.h"
#include "engine/render/RenderQuality.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/IfYouBuyItIGiveYouMoney.h"
#include "game/missions/MissionManager.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"
#include "game/world/Optimizer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {
namespace {

using engine::Prefs;
using engine::Vector3;

// Loads the real game scene at a chosen level and checks what stands in it against the terrain,
// the mission zone's tables and the names and tags used for lookups. Enter writes the prefs that
// pick the level and the mode, then loads the scene into a new world. Ground and Zone look their
// component up on each call, so a test that enters several levels gets the current one each time.
// Heights are judged against the sampled ground and not as absolute numbers.
class WorldSliceSceneTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Project::Load()); }
    /// A returning player entering a mission level, or survival for level 0.
    void Enter(int level) {
        FreshWorld();
        Prefs::SetInt("tutor", 1);
        Prefs::SetInt("LevelCurrent", level);
        // Written for both modes, since a test may enter survival first and mission levels after
        // it, and the earlier value could otherwise carry over.
        Prefs::SetInt("GAMEMODE", level == 0 ? 1 : 0);
        ASSERT_TRUE(world->LoadSceneNow("game"));
        Frames(2);
    }
    const engine::Terrain& Ground() { return *Get<engine::Terrain>("Terrain"); }
    // Uses only x and z, so the point itself may lie above or below the ground.
    float GroundUnder(const Vector3& p) { return Ground().SampleHeight(p.x, p.z); }
    game::TaskAuxScript& Zone() { return *Get<game::TaskAuxScript>("MissionZone"); }
};

TEST_F(WorldSliceSceneTest, TheOwlStartsOnTheMeadowOutsideTheFirstZoneWithTheGroundUnderIt) {
    Enter(1);
    ASSERT_TRUE(Ground().HasHeights());
    EXPECT_EQ(Find("Terrain")->layer, engine::Project::NameToLayer("terrain"));
    const Vector3 owl = Find("Player")->transform().position();
    EXPECT_NEAR(owl.y - GroundUnder(owl), 0.6f, 0.1f);
    engine::RaycastHit hit;
    // The height check above asks the terrain for its samples; the ray checks that physics finds
    // the ground as well. The mask keeps it to the terrain layer, so the owl's own collider can't
    // be the hit.
    ASSERT_TRUE(engine::Physics::Raycast(owl, {0, -1, 0}, 5, hit, engine::Project::GetMask({"terrain"})));
    EXPECT_EQ(&hit.collider->object(), Find("Terrain"));
    // The owl begins outside the zone, so the arrow that leads there has to be on.
    EXPECT_FALSE(Zone().correct_zone);
    EXPECT_TRUE(Find("Player/MissionArrow")->activeSelf());
    EXPECT_EQ(Get<engine::UiText>("HUD/GameScreen/GameMenu/Window/MissionTitle")->text, "Kill a mouse");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(WorldSliceSceneTest, EachLevelPutsTheZoneOnItsPlaceAndKeepsOnlyItsOwnPrey) {
    for (int level = 0; level <= 15; ++level) {
        Enter(level);
        // The tables are indexed by the level itself, with survival at 0. A radius of 0 marks a
        // level without a zone: its sphere is off and the owl counts as being in the right place
        // from the start.
        const float radius = Zone().radiuses[static_cast<size_t>(level)];
        auto& sphere = *Get<engine::SphereCollider>("MissionZone");
        EXPECT_EQ(sphere.enabled(), radius > 0) << level;
        if (radius > 0) {
            const Vector3 centre = Find("MissionZone")->transform().position();
            EXPECT_FLOAT_EQ(sphere.radius(), radius) << level;
            EXPECT_GT(centre.y, GroundUnder(centre)) << level << ": the zone's centre is above the ground";
        } else {
            EXPECT_TRUE(Zone().correct_zone) << level;
        }
        engine::Object* prey = Find("MissionPrey");
        // Goes through the groups left after loading, and each must carry the number of the level
        // entered: on level 5 only Level5 passes. A level with no group of its own passes with
        // nothing to compare.
        for (size_t i = 0; i < prey->transform().childCount(); ++i) {
            const std::string& group = prey->transform().GetChild(i)->object().name;
            EXPECT_EQ(group == "Level" + std::to_string(level), true) << level << " keeps " << group;
        }
    }
}

TEST_F(WorldSliceSceneTest, WaterFoodAndBordersCarryTheTagsAndNamesTheGameLooksFor) {
    Enter(2);
    for (engine::Object* water : world->FindGameObjectsWithTag("water")) {
        const std::string& name = water->name;
        // Position 0 means the name begins with it: FOODWaterBarrel1 passes here and in the next
        // check.
        EXPECT_EQ(name.find("FOOD"), 0u) << name;
        EXPECT_TRUE(name.find("RIVER") != std::string::npos || name.find("WaterBarrel") != std::string::npos)
            << name;
        EXPECT_TRUE(water->GetComponent<engine::Collider>()->isTrigger()) << name;
    }
    EXPECT_GE(world->FindGameObjectsWithTag("water").size(), 7u) << "river stretches, the lake and barrels";
    EXPECT_EQ(world->FindGameObjectsWithTag("food").size(), 12u)
        << "the villages' wheat fields; the survival caches are not there on a mission level";
    for (engine::Object* wheat : world->FindGameObjectsWithTag("food")) {
        EXPECT_EQ(wheat->name.find("FOODWheatField"), 0u) << wheat->name;
        // The full path of the direct parent, so a field placed elsewhere in a village fails.
        const std::string farm = wheat->transform().parent()->object().Path();
        EXPECT_TRUE(farm == "Willages/North/Farm" || farm == "Willages/East/Farm" ||
                    farm == "Willages/South/Farm")
            << farm;
        EXPECT_NEAR(wheat->transform().position().y, GroundUnder(wheat->transform().position()), 0.3f)
            << wheat->name;
    }
    EXPECT_EQ(world->FindGameObjectsWithTag("BotBorder").size(), 4u);
    for (const char* village : {"Willages/North", "Willages/East", "Willages/South"}) {
        const Vector3 p = Find(village)->transform().position();
        // A village's origin lies about 3 above the ground, so 2.7 to 3.3 is accepted.
        EXPECT_NEAR(p.y - GroundUnder(p), 3, 0.3f) << village;
    }
}

TEST_F(WorldSliceSceneTest, QuestItemsLieInTheirZonesAndSurvivalCachesExistOnlyInSurvival) {
    struct Case {
        int level;
        const char* item;
    } cases[] = {{3, "QuestItems/MagicFlower"}, {9, "QuestItems/BigFish"}};
    for (const Case& c : cases) {
        Enter(c.level);
        ASSERT_NE(Find(c.item), nullptr) << c.item;
        const Vector3 item = Find(c.item)->transform().position();
        const size_t level = static_cast<size_t>(c.level);
        // Position and radius are taken for the same level, and the distance counts height too, so
        // an item far above or below the centre can fall outside the sphere.
        EXPECT_LT(glm::distance(item, Zone().positions[level]), Zone().radiuses[level]) << c.item;
        // The cache is in the scene on a mission level but switched off; Find returns it all the
        // same.
        EXPECT_FALSE(Find("SurvivalCaches/PassCache")->activeSelf());
        for (const char* camp : {"FlowerGuardWizards", "LakeWoodsCampWizards", "MountainPassCampWizards"})
            EXPECT_FALSE(Find(std::string("WizardCamps/") + camp)->activeSelf())
                << camp << " waits for the owl";
    }
    Enter(0);
    // As Find also returns objects that are off, null means the flower is gone from the scene in
    // survival and not merely hidden.
    EXPECT_EQ(Find("QuestItems/MagicFlower"), nullptr);
    EXPECT_TRUE(Find("SurvivalCaches/PassCache")->activeSelf());
    // Twelve fields as on a mission level, and three more that come with the caches.
    EXPECT_EQ(world->FindGameObjectsWithTag("food").size(), 15u) << "the villages' fields and the caches'";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(WorldSliceSceneTest, DistanceCullingKeepsWhatTheOwlCanSeeOnAndSwitchesOnlyFarThingsOff) {
    Enter(3);
    // Half-way to the Northern Village: far forest patches lie beyond the switching distance.
    Find("Player")->transform().SetPosition({120, 60, 200});
    // Gives the switching time to catch up with the jump before the states are compared.
    Frames(70);
    // Read after the frames and not taken from the jump's target, since the owl may have moved
    // meanwhile.
    const Vector3 owl = Find("Player")->transform().position();
    int managed = 0, off = 0;
    // The object holds components of several kinds, and each Optimizer among them has its own
    // group and distance; the cast skips the rest.
    for (const auto& component : Find("Player/DistanceCulling")->components()) {
        const auto* lod = dynamic_cast<const game::Optimizer*>(component.get());
        if (!lod) continue;
        ASSERT_TRUE(lod->on);
        for (const auto& o : lod->g) {
            const float d = glm::distance(o->transform().position(), owl);
            // The limit is stored squared, so the distance is squared to match. With sqrDist at
            // 10000 an object 99 away must be on, and one exactly 100 away must be off.
            EXPECT_EQ(o->activeSelf(), d * d < lod->sqrDist) << lod->gtag << " " << o->Path() << " at " << d;
            ++managed;
            off += o->activeSelf() ? 0 : 1;
        }
    }
    // Keeps the loop above from passing on empty or nearly empty groups.
    EXPECT_GT(managed, 150);
    EXPECT_GT(off, 0) << "it does real work";
    // A forest patch switches only when its nearest tree is beyond the draw distance; the patch's corner
    // lies half a diagonal from its centre.
    const auto* forest = Get<engine::PropScatter>("WorldForest/Pines/Pines1");
    // For an area of 60 by 80 the diagonal is 100, so a corner lies 50 from the centre. With a
    // draw distance of 300 the patch could then switch no nearer than 350.
    const float halfDiagonal = glm::length(forest->area) / 2;
    // GetComponent gives a single Optimizer, so the tag check makes sure it is the forest's before
    // its distance is used.
    const auto* first = Find("Player/DistanceCulling")->GetComponent<game::Optimizer>();
    EXPECT_EQ(first->gtag, "Forest");
    EXPECT_GE(std::sqrt(first->sqrDist), engine::RenderQuality{}.drawDistance + halfDiagonal);
}

TEST_F(WorldSliceSceneTest, TheSideMissionPanelSitsBetweenTheOwlAndTheGiftAndStartsEmpty) {
    Enter(1);
    const auto& components = Find("GameManager")->components();
    // With five or more components the last one can't be the same as index 3, so the three checks
    // below look at three different places. They fix the order of the components, not just their
    // presence.
    ASSERT_GE(components.size(), 5u);
    EXPECT_NE(dynamic_cast<game::PlayerController*>(components[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<game::MissionManager*>(components[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<game::IfYouBuyItIGiveYouMoney*>(components.back().get()), nullptr);
    EXPECT_EQ(Get<engine::UiText>("HUD/GameScreen/SideMission/Window/Text")->text, "Mission doesn't exist");
    EXPECT_EQ(Get<engine::UiText>("HUD/GameScreen/SideMission/Window/Progress")->text, "?/?");
    // Receiving a mission opens the window and hides the task button; closing the window swaps
    // them back, so one of the two is on in both states.
    Get<game::MissionManager>("GameManager")->GetMission(2, "susla");
    EXPECT_TRUE(Find("HUD/GameScreen/SideMission/Window")->activeSelf());
    EXPECT_FALSE(Find("HUD/GameScreen/SideMission/TaskButton")->activeSelf());
    ASSERT_TRUE(Press("HUD/GameScreen/SideMission/Window/CloseButton"));
    EXPECT_FALSE(Find("HUD/GameScreen/SideMission/Window")->activeSelf());
    EXPECT_TRUE(Find("HUD/GameScreen/SideMission/TaskButton")->activeSelf());
}

TEST_F(WorldSliceSceneTest, TheMissionArrowAndTheFarmHaveModelsToDraw) {
    Enter(5);
    // One sample of each kind of thing that needs a model: arrow, field, barrel, house, villager
    // and wizard.
    for (const char* path : {"Player/MissionArrow", "Willages/South/Farm/FOODWheatField1",
                             "Willages/South/Farm/FOODWaterBarrel1", "Willages/North/House1",
                             "Willages/East/Villager1", "WizardCamps/FlowerGuardWizards/Wizard1/Mesh"}) {
        auto* renderer = Get<engine::MeshRenderer>(path);
        ASSERT_NE(renderer, nullptr) << path;
        // A villager's renderer draws the model of its clip player.
        const auto model =
            engine::LoadModelFile(engine::Assets::PathOf("models/" + renderer->ModelName() + ".json"));
        // The model's file is loaded here, so a name without a readable file fails with the
        // loader's own message.
        EXPECT_TRUE(model) << path << ": " << model.Error();
    }
}

}  // namespace
}  // namespace quentest
