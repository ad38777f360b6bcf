// Optimizer: the batch and the cursor over the managed objects, the squared distance, and a tag of nothing.
#include "tests/game/CreatureFixture.h"

#include "game/world/Optimizer.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using game::Optimizer;

/// An optimizer at the origin switching at 10 units (100 squared), over props tagged "Finish" at
/// x = 5, 10, 20, 30 and one untagged prop at 40.
std::string Scene(const std::string& fields) {
    std::string props;
    for (const int x : {5, 10, 20, 30})
        props += R"(, {"name": "P)" + std::to_string(x) +
                 R"(", "tag": "Finish", "transform": {"position": [)" + std::to_string(x) + R"(, 0, 0]}})";
    return R"({"name": "Lod", "components": [{"type": "Optimizer", "sqrDist": 100, "gtag": "Finish", )" +
           fields + "}]}" + props + R"(, {"name": "P40", "transform": {"position": [40, 0, 0]}})";
}

class OptimizerTest : public CreatureFixture {
protected:
    Optimizer& lod() { return *Get<Optimizer>("Lod"); }
    bool On(int x) { return Find("P" + std::to_string(x)) && Find("P" + std::to_string(x))->activeSelf(); }
};

TEST_F(OptimizerTest, EachFrameVisitsTheNextStepsObjectsInTurn) {
    ASSERT_TRUE(LoadWith(Scene(R"("on": true, "steps": 1)")));
    Frames(1);
    ASSERT_EQ(lod().g.size(), 4u) << "only the tagged objects, taken before the first frame";
    EXPECT_TRUE(Logged("<color=red>LOD OBJS = 4</color>"));
    // The first frame visited index 1 (the cursor starts at 0 and moves first); after three more every
    // object has had its visit, the cursor wrapping round to 0.
    EXPECT_EQ(lod().x, 1);
    Frames(3);
    EXPECT_EQ(lod().x, 0);
    EXPECT_TRUE(On(5));
    EXPECT_FALSE(On(10)) << "at exactly the distance an active object switches off";
    EXPECT_FALSE(On(20));
    EXPECT_FALSE(On(30));
    // Come near again: each comes back on its next visit; the one exactly at the distance too.
    Find("Lod")->transform().SetPosition({25, 0, 0});
    Frames(4);
    EXPECT_FALSE(On(5));
    EXPECT_TRUE(On(20));
    EXPECT_TRUE(On(30));
    Find("Lod")->transform().SetPosition({20, 0, 0});
    Frames(4);
    EXPECT_TRUE(On(10)) << "inactive and exactly at the distance switches back on";
    EXPECT_TRUE(On(40)) << "untagged objects are never touched";
}

TEST_F(OptimizerTest, ABatchOfStepsWrapsRoundWithinAFrame) {
    ASSERT_TRUE(LoadWith(Scene(R"("on": true, "steps": 6)")));
    Frames(1);
    // Six visits over four objects (1, 2, 3, 0, 1, 2): the cursor ends at (0 + 6) mod 4, and the object
    // exactly at the distance, visited twice, went off and came back on.
    EXPECT_EQ(lod().x, 2);
    EXPECT_TRUE(On(5));
    EXPECT_TRUE(On(10));
    EXPECT_FALSE(On(20));
    EXPECT_FALSE(On(30));
}

TEST_F(OptimizerTest, SwitchedOffItTouchesNothingAndDestroyedObjectsAreSkipped) {
    ASSERT_TRUE(LoadWith(Scene(R"("on": false, "steps": 4)")));
    Frames(2);
    EXPECT_TRUE(On(30));
    Find("P30")->SetActive(false);
    Find("Lod")->transform().SetPosition({30, 0, 0});
    Frames(2);
    EXPECT_FALSE(On(30)) << "off means off, also not back on";
    engine::Destroy(Find("P20"));
    Frames(1);
    lod().on = true;
    Frames(2);
    EXPECT_TRUE(On(30));
    EXPECT_EQ(lod().g.size(), 4u) << "the destroyed object keeps its place in the list";
}

TEST_F(OptimizerTest, ATagOfNothingLeavesNothingToVisit) {
    ASSERT_TRUE(LoadWith(R"({"name": "Lod", "components": [{"type": "Optimizer", "on": true, "sqrDist": 100,
        "steps": 5, "gtag": "Respawn"}]})"));
    Frames(3);
    EXPECT_TRUE(lod().g.empty());
    EXPECT_EQ(lod().x, 0);
    EXPECT_TRUE(Logged("<color=red>LOD OBJS = 0</color>"));
}

}  // namespace
}  // namespace quentest
