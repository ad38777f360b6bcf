// A tiny HTTP server on 127.0.0.1 that tests start themselves to exercise the HTTP client.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

/// A canned answer for one path.
struct LoopbackReply {
    /// How the body is delimited on the wire.
    enum class Framing {
        ContentLength,
        Chunked,
        /// No length at all: the body ends when the server closes the connection.
        UntilClose,
        /// Accepts the request and never answers.
        Silent,
    };

    static LoopbackReply Page(std::string body, Framing framing = Framing::ContentLength, int status = 200);
    static LoopbackReply Redirect(std::string location);
    static LoopbackReply Silent();

    int status = 200;
    std::string body;
    Framing framing = Framing::ContentLength;
    /// A Location header, for redirects.
    std::string location;
    /// How long the server waits before answering, so that a test can count on the reply being late.
    std::chrono::milliseconds delay{0};
};

/// Serves canned replies by request path, one connection at a time; unknown paths get a 404.
/// Listens on an ephemeral loopback port only and stops when destroyed or at the latest after a
/// minute, so a test that goes wrong cannot leave it running.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::map<std::string, LoopbackReply> replies);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    /// The paths requested so far, in order.
    std::vector<std::string> RequestedPaths() const;
    int ConnectionsAccepted() const { return accepted.load(); }

private:
    void Serve();
    void Answer(int connection);
    bool StillRunning() const;

    const std::map<std::string, LoopbackReply> replies;
    const std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    mutable std::mutex pathsMutex;
    std::vector<std::string> paths;
    std::thread server;
};

}  // namespace engine::test
