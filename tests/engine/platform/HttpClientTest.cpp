// Tests of the HTTP client against a server on the loopback interface.
#include "LoopbackHttpServer.h"
#include "PngBytes.h"

#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::EncodePng;
using test::LoopbackHttpServer;
using test::LoopbackReply;
using Framing = LoopbackReply::Framing;

// Runs the HTTP client against a small server on this machine, covering texts, pictures, size
// limits, redirects, refused links, time-outs and cancelling. Each test builds a client, requests
// one of the server's fixed paths and polls the returned operation until it is done, as the work
// happens on another thread. The result is then checked for success, the kind of failure, the
// status and the content.
LoopbackReply Page(std::string body, Framing framing = Framing::ContentLength, int status = 200) {
    return LoopbackReply::Page(std::move(body), framing, status);
}

// 1,048,576 bytes, the limit for a text; the limit for a picture is eight times as much. The
// server's pages are built to be exactly at a limit or one byte over it.
constexpr std::size_t mebibyte = std::size_t{1} << 20;

// Polls the way the main thread does, but gives up after twenty seconds so a hang fails the test.
bool WaitUntil(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 2000 && !condition(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asked once more after the last pause, so a condition that came true during that pause still
    // counts.
    return condition();
}

// A copy, since the operation itself usually is a temporary of the caller.
HttpResult Finish(const HttpOperationPtr& operation) {
    // EXPECT is used because ASSERT cannot be used in a function that returns a value. The link is
    // added to the message, since many tests loop over several paths.
    EXPECT_TRUE(WaitUntil([&] { return operation->done(); })) << operation->Url();
    return operation->Result();
}

// Three pixels by two with distinct colours and alpha, so that channel order and row order show.
const std::vector<std::uint8_t> owlPixels = {
    255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,  //
    10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120,
};

class HttpClientTest : public ::testing::Test {
protected:
    // Every test gets its own server, so connection counts and requested paths start from nothing.
    // The oversized pages come both with and without a stated length, "/loop" redirects to itself,
    // and "/silent" takes the connection but sends no reply.
    LoopbackHttpServer server{{
        {"/hello", Page("Hoo hoo")},
        {"/hello-chunked", Page("Hoo hoo", Framing::Chunked)},
        {"/hello-until-close", Page("Hoo hoo", Framing::UntilClose)},
        {"/owl.png", Page(EncodePng(3, 2, owlPixels))},
        {"/not-a-picture.png", Page("<html>surely a picture</html>")},
        {"/broken", Page("down for maintenance", Framing::ContentLength, 503)},
        {"/text-at-limit", Page(std::string(mebibyte, 't'), Framing::Chunked)},
        {"/text-over-limit", Page(std::string(mebibyte + 1, 't'))},
        {"/text-over-limit-chunked", Page(std::string(mebibyte + 1, 't'), Framing::Chunked)},
        {"/text-over-limit-until-close", Page(std::string(mebibyte + 1, 't'), Framing::UntilClose)},
        {"/picture-over-limit", Page(std::string(8 * mebibyte + 1, 'p'))},
        {"/picture-over-limit-chunked", Page(std::string(8 * mebibyte + 1, 'p'), Framing::Chunked)},
        {"/moved", LoopbackReply::Redirect("/hello")},
        {"/to-ftp", LoopbackReply::Redirect("ftp://127.0.0.1/owl.txt")},
        {"/to-file", LoopbackReply::Redirect("file:///etc/hostname")},
        {"/loop", LoopbackReply::Redirect("/loop")},
        {"/silent", LoopbackReply::Silent()},
    }};
};

TEST_F(HttpClientTest, TextArrivesWholeWhateverTheFraming) {
    HttpClient client;
    // The body's end is marked in three ways: by a stated length, by chunks and by closing the
    // connection. "/moved" reaches the same text through a redirect and must report the final 200,
    // not the 302.
    for (const std::string path : {"/hello", "/hello-chunked", "/hello-until-close", "/moved"}) {
        const HttpResult result = Finish(client.GetText(server.Url(path)));
        EXPECT_TRUE(result.success) << path << ": " << result.error;
        EXPECT_EQ(result.status, 200) << path;
        EXPECT_EQ(result.failure, HttpFailure::None) << path;
        EXPECT_EQ(result.text, "Hoo hoo") << path;
    }
}

TEST_F(HttpClientTest, SchemeIsComparedIgnoringCase) {
    HttpClient client;
    std::string url = server.Url("/hello");
    // Replaces only the four letters of "http", so the rest of the link stays valid.
    url.replace(0, 4, "HtTp");
    const HttpResult result = Finish(client.GetText(url));
    EXPECT_TRUE(result.success) << result.error;
    EXPECT_EQ(result.text, "Hoo hoo");
}

TEST_F(HttpClientTest, PictureIsDecodedToRgbaRowsTopFirst) {
    HttpClient client;
    const HttpResult result = Finish(client.GetPicture(server.Url("/owl.png")));
    ASSERT_TRUE(result.success) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.picture.width, 3);
    EXPECT_EQ(result.picture.height, 2);
    // The pixels all differ in colour or alpha, so swapped channels or rows stored bottom first
    // would fail this comparison.
    EXPECT_EQ(result.picture.pixels, owlPixels);
    EXPECT_TRUE(result.text.empty());
}

TEST_F(HttpClientTest, UndecodablePictureFails) {
    HttpClient client;
    const HttpResult result = Finish(client.GetPicture(server.Url("/not-a-picture.png")));
    EXPECT_FALSE(result.success);
    // The transfer itself went well, which is why the status stays 200; only the decoding fails,
    // and that alone makes the result a failure.
    EXPECT_EQ(result.failure, HttpFailure::Undecodable);
    EXPECT_EQ(result.status, 200);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.picture.pixels.empty());
}

TEST_F(HttpClientTest, PictureWithMorePixelsThanAllowedFails) {
    HttpSettings settings;
    // The picture has 3 x 2 = 6 pixels, one more than allowed here. The error must name the size,
    // so that a reader can tell this case from damaged data.
    settings.maxPicturePixels = 5;
    HttpClient client(settings);
    const HttpResult result = Finish(client.GetPicture(server.Url("/owl.png")));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.failure, HttpFailure::Undecodable);
    EXPECT_NE(result.error.find("3x2"), std::string::npos) << result.error;
}

TEST_F(HttpClientTest, StatusOutsideSuccessFailsWithThatStatus) {
    HttpClient client;
    const struct {
        std::string path;
        long status;
    } cases[] = {{"/nothing-here", 404}, {"/broken", 503}};
    for (const auto& [path, status] : cases) {
        const HttpResult result = Finish(client.GetText(server.Url(path)));
        EXPECT_FALSE(result.success) << path;
        EXPECT_EQ(result.failure, HttpFailure::Status) << path;
        EXPECT_EQ(result.status, status) << path;
        EXPECT_NE(result.error.find(std::to_string(status)), std::string::npos) << result.error;
    }
}

// The limit is inclusive: a body of exactly 1,048,576 bytes arrives whole. It is sent in chunks,
// so its length is not known beforehand and has to be counted on arrival.
TEST_F(HttpClientTest, BodyUpToTheLimitArrives) {
    HttpClient client;
    const HttpResult result = Finish(client.GetText(server.Url("/text-at-limit")));
    EXPECT_TRUE(result.success) << result.error;
    EXPECT_EQ(result.text.size(), mebibyte);
}

// One byte too many must fail in each framing. A stated length shows the excess beforehand, but
// with chunks or an open end it appears only while the bytes come in. The part already received
// must not be handed out as text.
TEST_F(HttpClientTest, BodyOverTheLimitFailsWithOrWithoutLength) {
    HttpClient client;
    const struct {
        std::string path;
        HttpPayload payload;
    } cases[] = {
        {"/text-over-limit", HttpPayload::Text},
        {"/text-over-limit-chunked", HttpPayload::Text},
        {"/text-over-limit-until-close", HttpPayload::Text},
        {"/picture-over-limit", HttpPayload::Picture},
        {"/picture-over-limit-chunked", HttpPayload::Picture},
    };
    for (const auto& [path, payload] : cases) {
        const std::string url = server.Url(path);
        const HttpResult result =
            Finish(payload == HttpPayload::Text ? client.GetText(url) : client.GetPicture(url));
        EXPECT_FALSE(result.success) << path;
        EXPECT_EQ(result.failure, HttpFailure::TooLarge) << path << ": " << result.error;
        EXPECT_TRUE(result.text.empty()) << path;
    }
}

TEST_F(HttpClientTest, RedirectsOnlyToHttpAndAtMostFiveTimes) {
    HttpClient client;
    // The first two targets are refused for their scheme and the third for the number of
    // redirects. All three report 302, the status of the last reply received, as no final page was
    // reached.
    for (const std::string path : {"/to-ftp", "/to-file", "/loop"}) {
        const HttpResult result = Finish(client.GetText(server.Url(path)));
        EXPECT_FALSE(result.success) << path;
        EXPECT_EQ(result.failure, HttpFailure::BadRedirect) << path << ": " << result.error;
        EXPECT_EQ(result.status, 302) << path;
    }
    const std::vector<std::string> requested = server.RequestedPaths();
    // The first request and five redirects; the sixth redirect is refused.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "/loop"), 6);
}

TEST_F(HttpClientTest, LinksOtherThanHttpFailAtOnce) {
    HttpClient client;
    const std::string local = server.Url("/hello").substr(std::string("http://").size());
    const std::string refused[] = {"ftp://" + local,
                                   "file:///etc/hostname",
                                   "gopher://" + local,
                                   "javascript:alert(1)",
                                   "",
                                   local,
                                   "//" + local,
                                   "http:/" + local,
                                   "http://" + local + "\r\nX-Owl: 1"};
    for (const std::string& url : refused) {
        const HttpOperationPtr operation = client.GetText(url);
        // No polling here: a bad link is settled inside GetText, so the operation is already done
        // when it is returned. The last link carries a line break, which would otherwise put an
        // extra header into the request.
        ASSERT_TRUE(operation->done()) << url;
        EXPECT_FALSE(operation->Result().success) << url;
        EXPECT_EQ(operation->Result().failure, HttpFailure::BadLink) << url;
        EXPECT_EQ(operation->Result().status, 0) << url;
    }
    // Refusing must happen before any network work, so the server has seen no connection.
    EXPECT_EQ(server.ConnectionsAccepted(), 0);
}

TEST_F(HttpClientTest, SilentServerRunsIntoTheTimeOut) {
    HttpSettings settings;
    // One second keeps the test short and ends far before the twenty seconds for which Finish
    // polls. The status stays 0 because no reply ever came.
    settings.connectTimeout = std::chrono::seconds(1);
    settings.totalTimeout = std::chrono::seconds(1);
    HttpClient client(settings);
    const HttpResult result = Finish(client.GetText(server.Url("/silent")));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.failure, HttpFailure::TimedOut) << result.error;
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.error.empty());
}

// The operations are held outside the client's scope, so their results can still be read once it
// is gone.
TEST_F(HttpClientTest, DestroyingTheClientCompletesEveryOperationAsCancelled) {
    HttpOperationPtr running;
    HttpOperationPtr queued;
    {
        HttpClient client;
        running = client.GetText(server.Url("/silent"));
        queued = client.GetPicture(server.Url("/owl.png"));
        // Waits for the connection so that the first request is really under way when the client
        // is destroyed. As it never gets a reply, the picture behind it stays queued, and both
        // states are covered.
        ASSERT_TRUE(WaitUntil([&] { return server.ConnectionsAccepted() == 1; }));
        EXPECT_FALSE(running->done());
    }
    // Checked without polling: the destructor must have completed both operations before it
    // returns, or code waiting for them would wait forever.
    ASSERT_TRUE(running->done());
    ASSERT_TRUE(queued->done());
    EXPECT_EQ(running->Result().failure, HttpFailure::Cancelled);
    EXPECT_EQ(queued->Result().failure, HttpFailure::Cancelled);
    EXPECT_FALSE(queued->Result().success);
}

}  // namespace
}  // namespace engine
