// Routines: waits, nesting, stopping, and events.
#include "tests/common/SceneFixture.h"
#include "tests/engine/core/Probes.h"

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using namespace engine;

class RoutineTest : public SceneFixture {
protected:
    Probe* probe = nullptr;
    void SetUp() override {
        // One object with one Probe is enough, since the probe only serves to start and stop the
        // routines.
        ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})"));
        probe = Find("A")->GetComponent<Probe>();
    }
};

// The coroutine keeps a reference to the list, so the list must live until the routine has ended
// or been stopped.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitForSeconds{0.5f};
    log.push_back("half");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer");
    co_await Steps(log);
    log.push_back("after");
}

TEST_F(RoutineTest, RunsToFirstWaitThenResumesOncePerFrame) {
    std::vector<std::string> log;
    probe->StartCoroutine(Steps(log));
    // StartCoroutine itself runs the routine up to its first wait, before a frame has passed.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    // 0.45 s is still short of the 0.5 s wait; the next 0.1 s brings the total to about 0.55 s and
    // ends it.
    Simulate(0.45f);
    EXPECT_EQ(log.size(), 2u);
    Simulate(0.1f);
    EXPECT_EQ(log.back(), "half");
    EXPECT_EQ(world->routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    std::vector<std::string> log;
    probe->StartCoroutine(Outer(log));
    Simulate(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin", "frame", "half", "after"}));
}

TEST_F(RoutineTest, StopCoroutineAndStopAllEndTheirRoutines) {
    std::vector<std::string> log;
    const RoutineId id = probe->StartCoroutine(Steps(log));
    probe->StopCoroutine(id);
    Simulate(1.0f);
    // Only "begin" was logged, by the start itself.
    EXPECT_EQ(log.size(), 1u);
    probe->StartCoroutine(Outer(log));
    probe->StopAllCoroutines();
    Simulate(1.0f);
    // Starting Outer adds "outer" and "begin" to the one entry from before, which makes 3.
    // Stopping must end the nested Steps as well, or "frame" would follow.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(world->routines().Count(), 0u);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    bool done = false;
    // The flag is a parameter and not a capture, because a coroutine frame stores its parameters
    // while captures stay in the lambda object.
    auto routine = [](bool& flag) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        flag = true;
    };
    probe->StartCoroutine(routine(done));
    Time::SetTimeScale(0);
    Simulate(0.6f);
    EXPECT_TRUE(done);
    // The time scale is static, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, UnknownRoutineNameIsAnErrorLine) {
    // An id of 0 means that no routine was started.
    EXPECT_EQ(probe->StartCoroutine("Nope"), 0u);
    EXPECT_TRUE(Logged("has no routine \"Nope\""));
    EXPECT_NE(probe->StartCoroutine("Ticker"), 0u);
}

TEST(EventTest, RemovingDuringInvokeSkipsAndRepeatsNothing) {
    Event<> event;
    std::vector<int> order;
    // The first listener captures this by reference, because the id it removes is known only after
    // the second listener has been added.
    Event<>::ListenerId second = 0;
    event.AddListener([&] {
        order.push_back(1);
        event.RemoveListener(second);
    });
    second = event.AddListener([&] { order.push_back(2); });
    event.AddListener([&] {
        order.push_back(3);
        event.AddListener([&] { order.push_back(4); });
    });
    event.Invoke();
    // Listener 1 removes 2 before its turn, so 2 is skipped. Listener 3 adds 4 during the call,
    // and 4 has to wait for the next Invoke.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    order.clear();
    event.Invoke();
    // This call adds another listener that logs 4, again too late to run, and removing the same id
    // a second time changes nothing.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
    // Assigning a function replaces all earlier listeners.
    event = [&] { order.push_back(9); };
    order.clear();
    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{9}));
}

}  // namespace
}  // namespace quentest
