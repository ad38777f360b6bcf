// Routines that co_await a download: they resume on a later frame with the result, whatever it is.
#include "LoopbackHttpServer.h"
#include "tests/common/SceneFixture.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpAwait.h"
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using test::LoopbackHttpServer;
using test::LoopbackReply;

/// What a routine saw when its download finished.
struct Outcome {
    int64_t startedInFrame = 0;
    int64_t resumedInFrame = 0;
    std::optional<HttpResult> result;
};

Routine FetchText(HttpClient& client, std::string url, Outcome& outcome) {
    outcome.startedInFrame = Time::frameCount();
    outcome.result = co_await client.GetText(std::move(url));
    outcome.resumedInFrame = Time::frameCount();
}

class HttpAwaitTest : public quentest::SceneFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load(R"({"objects": [{"name": "Fetcher"}]})"));
        fetcher = Find("Fetcher")->AddComponent<Behaviour>();
    }

    // Frames as the game runs them, with a pause between so the worker thread gets its turn;
    // bounded, so a routine that never resumes fails the test instead of hanging it.
    void FramesUntilResumed(const Outcome& outcome) {
        for (int frame = 0; frame < 2000 && !outcome.result; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(outcome.result) << "the routine never resumed";
    }

    /// A reply held back for a while, so the download is still running when the routine first waits.
    static LoopbackReply Late(LoopbackReply reply) {
        reply.delay = std::chrono::milliseconds(150);
        return reply;
    }

    LoopbackHttpServer server{{
        {"/news", Late(LoopbackReply::Page("Owls are back"))},
        {"/broken", Late(LoopbackReply::Page("down", LoopbackReply::Framing::ContentLength, 503))},
    }};
    HttpClient client;
    Behaviour* fetcher = nullptr;
};

TEST_F(HttpAwaitTest, SuccessResumesOnALaterFrameWithTheText) {
    Outcome outcome;
    fetcher->StartCoroutine(FetchText(client, server.Url("/news"), outcome));
    EXPECT_FALSE(outcome.result) << "a download over the network cannot be done within its own frame";
    FramesUntilResumed(outcome);
    EXPECT_GT(outcome.resumedInFrame, outcome.startedInFrame);
    EXPECT_TRUE(outcome.result->success) << outcome.result->error;
    EXPECT_EQ(outcome.result->text, "Owls are back");
}

TEST_F(HttpAwaitTest, FailureResumesWithTheError) {
    Outcome outcome;
    fetcher->StartCoroutine(FetchText(client, server.Url("/broken"), outcome));
    FramesUntilResumed(outcome);
    EXPECT_GT(outcome.resumedInFrame, outcome.startedInFrame);
    EXPECT_FALSE(outcome.result->success);
    EXPECT_EQ(outcome.result->failure, HttpFailure::Status);
    EXPECT_EQ(outcome.result->status, 503);
    EXPECT_FALSE(outcome.result->error.empty());
}

TEST_F(HttpAwaitTest, RefusedLinkGoesOnAtOnceWithItsError) {
    Outcome outcome;
    fetcher->StartCoroutine(FetchText(client, "file:///etc/hostname", outcome));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.resumedInFrame, outcome.startedInFrame);
    EXPECT_EQ(outcome.result->failure, HttpFailure::BadLink);
}

TEST_F(HttpAwaitTest, DownloadCancelledByItsClientStillResumesTheRoutine) {
    LoopbackHttpServer silent{{{"/silent", LoopbackReply::Silent()}}};
    Outcome outcome;
    {
        HttpClient shortLived;
        fetcher->StartCoroutine(FetchText(shortLived, silent.Url("/silent"), outcome));
        Frames(1);
    }
    FramesUntilResumed(outcome);
    EXPECT_EQ(outcome.result->failure, HttpFailure::Cancelled);
}

TEST_F(HttpAwaitTest, RoutineStoppedWhileWaitingLeavesTheDownloadAlone) {
    Outcome outcome;
    const RoutineId id = fetcher->StartCoroutine(FetchText(client, server.Url("/news"), outcome));
    fetcher->StopCoroutine(id);
    Frames(3);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(world->routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
