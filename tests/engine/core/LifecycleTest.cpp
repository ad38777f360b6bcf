// Lifecycle order, activation, destruction and instantiation.
#include "tests/common/SceneFixture.h"
#include "tests/engine/core/Probes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Object;

// Checks the order in which the world calls its components, and what activation, destruction,
// instantiation and time scale do to that order. Probe components add entries such as "a1:Awake"
// to the list behind Calls(), and the tests compare or count those entries. The list outlives a
// single test, so the fixture empties it at the start. Tests also clear it midway, so that a check
// sees just the calls since the last action.
class LifecycleTest : public SceneFixture {
protected:
    LifecycleTest() { Calls().clear(); }
};

// Labels start with their object's letter in lower case, which lets a test pick out the calls of A
// by the first character.
const char* kTwoObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a1"}, {"type": "Probe", "label": "a2"}]},
  {"name": "B", "components": [{"type": "Probe", "label": "b"}]}
]})";

TEST_F(LifecycleTest, AwakeThenEnablePerComponentAndStartsBeforeFirstUpdate) {
    ASSERT_TRUE(Load(kTwoObjects));
    // OnEnable follows directly on its own component's Awake, not after all the Awakes, and no
    // Start appears until the world steps.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable",
                                                 "b:Awake", "b:OnEnable"}));
    Calls().clear();
    world->Step(1.0f / 60.0f);
    // A phase runs through all the objects before the next begins: b's Start comes before a1's
    // first Update.
    const std::vector<std::string> expected = {"a1:Start",      "a2:Start",      "b:Start",
                                               "a1:Update",     "a2:Update",     "b:Update",
                                               "a1:LateUpdate", "a2:LateUpdate", "b:LateUpdate"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(LifecycleTest, InstantiateDuringUpdateRunsAwakeImmediatelyAndUpdateOnlyFromNextFrame) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Spawner", "components": [{"type": "Probe", "label": "s", "spawn": {"ref": "Model"}}]},
      {"name": "Model", "components": [{"type": "Probe", "label": "m"}]}
    ]})"));
    world->Step(0.016f);
    const auto& calls = Calls();
    const auto at = [&](const std::string& c) {
        return std::find(calls.begin(), calls.end(), c) - calls.begin();
    };
    // The copy is labelled "spawned" only after its Awake/OnEnable ran under the model's label.
    EXPECT_LT(at("s:Update"), at("m:Update"));
    // One Awake is the model's own from loading, the other is the copy's, made during s's Update
    // and still under the label "m".
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "m:Awake"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "spawned:Update"), 0);
    Calls().clear();
    world->Step(0.016f);
    // The copy's Start was held back to this frame and runs ahead of all Updates.
    EXPECT_EQ(Calls()[0], "spawned:Start");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "spawned:Update"), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadEmpty) {
    ASSERT_TRUE(Load(kTwoObjects));
    world->Step(0.016f);
    // Handles are used in place of raw pointers because they can be tested after the object is
    // gone; a raw pointer would dangle.
    engine::Handle<Object> a = Find("A");
    engine::Handle<Probe> probe = a->GetComponent<Probe>();
    // Destroy just schedules the end: the handle stays valid, the object gets one more Update in
    // the following step, and OnDestroy comes at the end of that step.
    world->Destroy(a.get());
    EXPECT_TRUE(a);
    Calls().clear();
    world->Step(0.016f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(probe);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a1:Update"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a1:OnDestroy"), 1);
    Calls().clear();
    world->Step(0.016f);
    // Searching from position 0 matches at the start alone, so no remaining call may begin with
    // "a".
    for (const std::string& call : Calls()) EXPECT_EQ(call.rfind('a', 0), std::string::npos) << call;
}

TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeAndStopsRoutines) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "label": "root"}],
      "children": [{"name": "Child", "components": [{"type": "Probe", "label": "child"}]}]}]})"));
    auto* child = Find("Root/Child")->GetComponent<Probe>();
    child->StartCoroutine("Ticker");
    Simulate(1.5f);
    EXPECT_EQ(child->ticks, 1);
    Calls().clear();
    Find("Root")->SetActive(false);
    // The parent is told before its child, both here and on re-enabling below.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"root:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(Find("Root/Child")->activeInHierarchy());
    Simulate(3.0f);
    // The coroutine had ticked once in the first 1.5 s; three more seconds while inactive must add
    // nothing.
    EXPECT_EQ(child->ticks, 1);
    Calls().clear();
    Find("Root")->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"root:OnEnable", "child:OnEnable"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsWaitsAndInvokesButNotUpdate) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})"));
    auto* probe = Find("A")->GetComponent<Probe>();
    probe->StartCoroutine("Ticker");
    probe->Invoke("Ping", 0.5f);
    // Ping is due at 0.5 s of game time. After 0.25 s the clock is frozen for 5 s, then 0.3 s more
    // makes 0.55 s and it fires; a further 0.5 s brings the total to 1.05 s, enough for the first
    // tick.
    Simulate(0.25f);
    engine::Time::SetTimeScale(0);
    Calls().clear();
    Simulate(5.0f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a:FixedUpdate"), 0);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a:Ping"), 0);
    // Frames keep coming while game time is frozen: more than 250 Updates in 5 s is over 50 a
    // second.
    EXPECT_GT(std::count(Calls().begin(), Calls().end(), "a:Update"), 250);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(probe->ticks, 0);
    engine::Time::SetTimeScale(1);
    Simulate(0.3f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a:Ping"), 1);
    Simulate(0.5f);
    EXPECT_EQ(probe->ticks, 1);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})"));
    Simulate(1.0f);
    // Fifty steps in one second of game time makes a fixed step of 0.02 s.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a:FixedUpdate"), 50);
}

TEST_F(LifecycleTest, AHugeFrameRunsABoundedNumberOfFixedSteps) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})"));
    Simulate(0.1f);
    for (const float timeScale : {1.0f, 1e30f}) {
        engine::Time::SetTimeScale(timeScale);
        Calls().clear();
        // Game time becomes huge in two ways: a frame of 1e6 s at normal scale, and a 1 s frame at
        // scale 1e30. At 0.02 s a step the first alone would need 50 million steps, so the count
        // is capped at 50.
        world->Step(timeScale == 1 ? 1e6f : 1.0f);
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "a:FixedUpdate"), 50) << timeScale;
        Calls().clear();
        world->Step(1.0f / 60.0f);
        // An upper bound, not an exact count, because at scale 1e30 even this short frame is huge
        // and may reach the cap again.
        EXPECT_LE(std::count(Calls().begin(), Calls().end(), "a:FixedUpdate"), 50) << "the rest is let go";
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, InvokeIsCancelledWithItsComponent) {
    ASSERT_TRUE(Load(kTwoObjects));
    auto* probe = Find("B")->GetComponent<Probe>();
    probe->Invoke("Ping", 0.1f);
    EXPECT_TRUE(probe->IsInvoking("Ping"));
    // The object ends with the first frame, well before Ping is due at 0.1 s, so the pending call
    // must go with it.
    world->Destroy(&probe->object());
    Simulate(0.5f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "b:Ping"), 0);
}

TEST_F(LifecycleTest, DisablingABehaviourCallsOnDisableAndReEnablingOnEnable) {
    ASSERT_TRUE(Load(kTwoObjects));
    auto* b = Find("B")->GetComponent<Probe>();
    Calls().clear();
    b->SetEnabled(false);
    // A frame has to pass while the probe is disabled, or the missing Update checked below would
    // prove nothing.
    world->Step(0.016f);
    b->SetEnabled(true);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "b:OnDisable"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "b:Update"), 0);
    // OnEnable is the last entry because SetEnabled calls it at once, without waiting for a step.
    EXPECT_EQ(Calls().back(), "b:OnEnable");
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsAndOldSceneEndsBeforeNewAwakes) {
    ASSERT_TRUE(Load(kTwoObjects));
    world->DontDestroyOnLoad(Find("B"));
    Calls().clear();
    ASSERT_TRUE(Load(R"({"objects": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]})"));
    // B adds no entries at all: a persistent object is neither disabled nor woken again by the
    // load.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a1:OnDisable", "a1:OnDestroy", "a2:OnDisable",
                                                 "a2:OnDestroy", "c:Awake", "c:OnEnable"}));
    EXPECT_NE(world->Find("B"), nullptr);
    EXPECT_EQ(world->Find("A"), nullptr);
}

TEST_F(LifecycleTest, LookupsByNamePathTagAndType) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Willages", "children": [{"name": "North", "tag": "Village"}, {"name": "East", "tag": "Village", "active": false}]},
      {"name": "North", "components": [{"type": "Holder"}]}
    ]})"));
    // Two objects are called "North"; the lookup must give the nested one, which comes first in
    // the scene.
    EXPECT_EQ(world->Find("North"), Find("Willages/North"));
    EXPECT_EQ(world->Find("Willages/East"), nullptr);
    EXPECT_NE(world->FindPath("Willages/East"), nullptr);
    // Both villages carry the tag, but East is inactive and is not counted, though FindPath above
    // still reaches it.
    EXPECT_EQ(world->FindGameObjectsWithTag("Village").size(), 1u);
    EXPECT_NE(world->FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(world->FindObjectOfType<engine::Behaviour>(), nullptr);
    // The search begins with the object itself, so its own transform is found before those of its
    // children.
    EXPECT_EQ(Find("Willages")->GetComponentInChildren<engine::Transform>(), &Find("Willages")->transform());
}

}  // namespace
}  // namespace quentest
