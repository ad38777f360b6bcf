// The state-machine animator: bools, triggers, exit times, events, any-state transitions, hooks.
#include "tests/common/SceneFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Animator;

// Checks the state-machine animator on the "Hopper" graph from the test assets, and the reader
// that turns graph JSON into states and transitions. Tests set parameters, step frames, then ask
// for the current state or read the list returned here. That list is shared: EventProbe adds the
// animation events it receives and StepCounter the state changes it sees, so one vector holds both
// in call order. SetUp empties it before each scene loads. The graph-reader tests at the end need
// no world and compare exact error texts.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

/// Receives the test graph's animation events.
class EventProbe : public engine::Behaviour {
public:
    // Events in a graph name their method as text, so a method has to be listed here to be found.
    static void Reflect(engine::TypeBuilder<EventProbe>& t) {
        t.Method("Tick", &EventProbe::Tick).Method("Landed", &EventProbe::Landed);
    }
    void Tick() { Heard().push_back("Tick"); }
    // The event's argument comes from the graph and goes into the text, so a test can check that
    // it arrived: "Landed 3".
    void Landed(int height) { Heard().push_back("Landed " + std::to_string(height)); }
};
QUEN_REGISTER(EventProbe, engine::Behaviour);

// Records the hooks of the states that list it among their behaviours. On entry it also notes
// which state the animator itself reports, which shows whether the switch was already made when
// the hook ran.
class StepCounter : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const engine::AnimatorState& state) override {
        Heard().push_back("enter " + state.name + " at " + animator.CurrentStateName());
    }
    void OnStateExit(Animator&, const engine::AnimatorState& state) override {
        Heard().push_back("exit " + state.name);
    }
};
// Registration lets a graph refer to the class by name; the last test relies on it for the
// behaviour that is kept.
QUEN_REGISTER_STATE_BEHAVIOUR(StepCounter);

class AnimatorTest : public SceneFixture {
protected:
    void SetUp() override {
        // The list is static and would otherwise carry lines over from the previous test. It is
        // emptied before loading, so anything heard during the load is kept.
        Heard().clear();
        engine::Assets::SetRoot(QUEN_TEST_ASSETS);
        ASSERT_TRUE(Load(R"({"objects": [{"name": "Hare", "components": [
          {"type": "Animator", "graph": "Hopper"}, {"type": "EventProbe"}]}]})"));
        animator = Find("Hare")->GetComponent<Animator>();
    }
    void TearDown() override { engine::Assets::SetRoot(QUEN_ASSETS_DIR_FOR_TESTS); }

    Animator* animator = nullptr;
};

// No frame is stepped: the entry state has to be in place as soon as the scene is loaded.
TEST_F(AnimatorTest, StartsInTheEntryStateWithParametersAtTheirInitialValues) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, BoolConditionsLeadThereAndBack) {
    animator->SetBool("Walk", true);
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Walk"));
    Frames(3, 0.25f);
    EXPECT_TRUE(animator->IsInState("Walk")) << "the bool stays true";
    animator->SetBool("Walk", false);
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    animator->SetTrigger("Jump");
    // GetBool also reads triggers: true while one is pending, false once a transition has used it
    // up.
    EXPECT_TRUE(animator->GetBool("Jump"));
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    Frames(2, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "Jump leaves at its exit time, 0.5 s";
    // Two more seconds in which a trigger left pending would cause a second jump, and with it a
    // second "Landed 3".
    Frames(8, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "Landed 3"), 1);
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    Frames(4, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnEventAtHalfOfATwoSecondStateCallsItsMethodAfterOneSecondInEveryLoop) {
    // The entry state lasts 2 s, so its event at 0.5 is due at 1 s: three frames (0.75 s) stay
    // silent and the fourth calls it.
    Frames(3, 0.25f);
    EXPECT_TRUE(Heard().empty());
    Frames(1, 0.25f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Tick"}));
    // Eleven frames make 2.75 s, just short of the second call at 3 s.
    Frames(7, 0.25f);
    EXPECT_EQ(Heard().size(), 1u);
    Frames(1, 0.25f);
    EXPECT_EQ(Heard().size(), 2u) << "the second loop passes 0.5 at 3 s";
    // Normalized time keeps counting across loops: 3 s over a length of 2 s is 1.5, not 0.5.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.5f);
}

// The bool and the trigger are both set before the same frame, so the Walk transition and the
// any-state one compete, and the any-state one is taken.
TEST_F(AnimatorTest, AnyStateTransitionWinsAndDoesNotRestartItsOwnTarget) {
    animator->SetBool("Walk", true);
    animator->SetTrigger("Death");
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Death"));
    animator->SetTrigger("Death");
    Frames(2, 0.25f);
    EXPECT_TRUE(animator->IsInState("Death"));
    // Two frames after the second trigger the state has simply run on to its middle; a restart
    // would have put its time back to 0 on the way.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f) << "a state that does not loop holds its end";
}

TEST_F(AnimatorTest, StateBehavioursHearEnterAndExitInOrder) {
    animator->SetBool("Walk", true);
    Frames(1, 0.25f);
    animator->SetTrigger("Jump");
    Frames(1, 0.25f);
    // "at Walk" shows that the new state is already current when its enter hook runs. There is no
    // line for Idle or Jump, since neither reports to the counter.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"enter Walk at Walk", "exit Walk"}));
}

// The frame that takes the transition starts the blend, so both clips are listed at once, the
// outgoing one first. After 0.1 s the new clip has weight 0.5, and after 0.2 s it is alone.
TEST_F(AnimatorTest, ABlendedTransitionShowsBothClipsUntilItsDurationHasPassed) {
    animator->SetBool("Walk", true);
    Frames(1, 0.25f);
    std::vector<engine::PlayingClip> clips;
    animator->AppendPlaying(clips);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip, "Idle");
    EXPECT_EQ(clips[1].clip, "walk");
    Frames(1, 0.1f);
    // AppendPlaying adds to the vector, so entries from the previous call have to be cleared
    // before counting again.
    clips.clear();
    animator->AppendPlaying(clips);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_NEAR(clips[1].weight, 0.5f, 1e-5f);
    EXPECT_NEAR(clips[1].time, 0.2f, 1e-5f) << "walk runs at speed 2";
    Frames(1, 0.1f);
    clips.clear();
    animator->AppendPlaying(clips);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip, "walk");
}

TEST_F(AnimatorTest, DisablingRewindsToTheEntryStateAndInitialValues) {
    animator->SetBool("Walk", true);
    Frames(1, 0.25f);
    Find("Hare")->SetActive(false);
    Find("Hare")->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Walk"));
    // Had the bool survived the switch-off, this frame would lead straight back to Walk.
    Frames(1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// Three kinds of mistake, each repeated over three frames: a name the graph lacks, a trigger set
// as a bool and a bool set as a trigger. Each is reported once, and since the animator stays in
// Idle, the mistyped calls have set nothing.
TEST_F(AnimatorTest, UnknownOrMistypedParametersAreOneWarningLineEach) {
    for (int i = 0; i < 3; ++i) {
        animator->SetBool("Run", true);
        animator->SetBool("Jump", true);
        animator->SetTrigger("Walk");
        Frames(1);
    }
    EXPECT_EQ(CountLogged("has no parameter \"Run\""), 1);
    EXPECT_EQ(CountLogged("has a trigger, not a bool, named \"Jump\""), 1);
    EXPECT_EQ(CountLogged("has a bool, not a trigger, named \"Walk\""), 1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// A true condition is not enough: with no scaled time passing, the transition is not taken and no
// event fires, although ten frames are stepped.
TEST_F(AnimatorTest, NothingMovesWhileTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0f);
    animator->SetBool("Walk", true);
    Frames(10, 0.25f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsOneWarningLine) {
    ASSERT_TRUE(
        Load(R"({"objects": [{"name": "Mute", "components": [{"type": "Animator", "graph": "Hopper"}]}]})"));
    // Twenty frames of 0.25 s pass the Tick event at 1, 3 and 5 s, so three failed calls have to
    // share one warning.
    Simulate(5.0f, 0.25f);
    EXPECT_EQ(CountLogged("no behaviour has the method \"Tick\""), 1);
}

// A graph the reader must refuse, with the full error line expected: file, path to the key, then
// the reason.
struct BadGraph {
    const char* name;
    const char* json;
    const char* error;
};

class BadGraphTest : public ::testing::TestWithParam<BadGraph> {};

TEST_P(BadGraphTest, FailsNamingTheFileAndTheKey) {
    engine::AnimatorGraph graph;
    std::string error;
    EXPECT_FALSE(engine::ReadAnimatorGraph(engine::Json::parse(GetParam().json), "G.json", graph, error));
    EXPECT_EQ(error, GetParam().error);
}

// Each graph is otherwise acceptable, so that the fault under test is the one reported.
// UnknownTarget, for example, carries an exitTime, because a transition with neither that nor a
// condition is an error of its own, as FiresEveryFrame shows. Indices in the paths count from 0,
// so the second "A" in StateTwice is states[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, BadGraphTest,
    ::testing::Values(
        BadGraph{"NoStates", R"({"states": []})", "G.json: states: at least one state is needed"},
        BadGraph{"ZeroLength", R"({"states": [{"name": "A", "length": 0}]})",
                 "G.json: states[0].length: must be above 0"},
        BadGraph{"StateTwice", R"({"states": [{"name": "A"}, {"name": "A"}]})",
                 "G.json: states[1].name: state \"A\" is listed twice"},
        BadGraph{"EventPastTheEnd",
                 R"({"states": [{"name": "A", "events": [{"time": 1.5, "method": "F"}]}]})",
                 "G.json: states[0].events[0].time: must be within 0 and 1"},
        BadGraph{"FloatParameter",
                 R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}]})",
                 "G.json: parameters[0].type: must be bool or trigger, not \"float\""},
        BadGraph{"UnknownEntry", R"({"states": [{"name": "A"}], "entry": "B"})",
                 "G.json: entry: no state named \"B\""},
        BadGraph{"UnknownTarget",
                 R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
                 "G.json: transitions[0].to: no state named \"C\""},
        BadGraph{"FiresEveryFrame",
                 R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
                 "G.json: transitions[0]: needs a condition (\"when\") or an exitTime"},
        BadGraph{"NegatedTrigger",
                 R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
                    "anyState": [{"to": "A", "when": ["!T"]}]})",
                 "G.json: anyState[0].when[0]: a trigger cannot be negated"},
        BadGraph{"UnknownParameter",
                 R"({"states": [{"name": "A"}], "anyState": [{"to": "A", "when": ["Q"]}]})",
                 "G.json: anyState[0].when[0]: no parameter named \"Q\""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnimatorGraphsTest, AnUnregisteredStateBehaviourIsLeftOutWithAWarning) {
    // This test does not use SceneFixture, so it silences and empties the log itself and turns
    // echo back on at the end.
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::AnimatorGraph graph;
    std::string error;
    ASSERT_TRUE(engine::ReadAnimatorGraph(
        engine::Json::parse(R"({"states": [{"name": "A", "behaviours": ["StepCounter", "NoSuchThing"]}]})"),
        "G.json", graph, error))
        << error;
    // Unlike the faults above, an unknown behaviour does not fail the graph: StepCounter stays,
    // and only the other name is dropped.
    EXPECT_EQ(graph.states[0].behaviours.size(), 1u);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].text,
              "G.json: state \"A\": no state behaviour class \"NoSuchThing\"; left out");
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace quentest
