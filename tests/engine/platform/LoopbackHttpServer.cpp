// A tiny HTTP server on 127.0.0.1 that tests start themselves to exercise the HTTP client.
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace engine::test {

namespace {

// Answers HTTP requests on a loopback socket from a fixed map of replies. The constructor is
// already listening when it starts the thread, so clients can connect as soon as it returns. Serve
// accepts a connection and hands it to Answer, which reads the request head, notes the path and
// sends the reply in the framing it asks for. Socket waits are short polls that recheck
// StillRunning, which is how the destructor gets the thread to end. The test thread reads the
// paths under a mutex and the connection count through an atomic.
constexpr auto lifetime = std::chrono::seconds(60);
constexpr int pollSliceMilliseconds = 50;
// Reading stops at this size even without a blank line, and what has arrived is then treated as
// the request.
constexpr std::size_t largestRequest = 16 * 1024;
constexpr std::size_t chunkSize = 64 * 1024;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackReply LoopbackReply::Page(std::string body, Framing framing, int status) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.framing = framing;
    return reply;
}

LoopbackReply LoopbackReply::Redirect(std::string location) {
    LoopbackReply reply;
    reply.status = 302;
    reply.location = std::move(location);
    return reply;
}

// Status and body keep their defaults, since Answer returns before using them.
LoopbackReply LoopbackReply::Silent() {
    LoopbackReply reply;
    reply.framing = Framing::Silent;
    return reply;
}

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, LoopbackReply> cannedReplies)
    : replies(std::move(cannedReplies)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was, for
    // Url.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    // Started last, because Serve uses the listener at once and a throw above must not leave a
    // thread running.
    server = std::thread([this] { Serve(); });
}

// The order matters: the thread polls the listener until it sees `stopping`, so the descriptor may
// be closed only after the join.
LoopbackHttpServer::~LoopbackHttpServer() {
    stopping = true;
    server.join();
    close(listener);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// Returns a copy made under the lock, as the server thread may append to the vector at any moment.
std::vector<std::string> LoopbackHttpServer::RequestedPaths() const {
    std::lock_guard lock(pathsMutex);
    return paths;
}

// The steady clock keeps the lifetime independent of changes to the system time.
bool LoopbackHttpServer::StillRunning() const {
    return !stopping.load() && std::chrono::steady_clock::now() - startedAt < lifetime;
}

void LoopbackHttpServer::Serve() {
    while (StillRunning()) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, pollSliceMilliseconds) <= 0) {
            continue;
        }
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            // Counted before any request is read, so a client that connects and sends nothing
            // raises this count but adds no path.
            ++accepted;
            Answer(connection);
            close(connection);
        }
    }
}

// Can return at any step when the client goes away or the server stops; Serve closes the
// connection in each case.
void LoopbackHttpServer::Answer(int connection) {
    // Waits in short slices so that a stop request or the lifetime always ends the wait.
    const auto waitFor = [&](short events) {
        while (StillRunning()) {
            pollfd waiting{connection, events, 0};
            const int ready = poll(&waiting, 1, pollSliceMilliseconds);
            // Zero is only a timeout and leads to another slice; a negative result is an error and
            // ends the wait.
            if (ready != 0) {
                return ready > 0;
            }
        }
        return false;
    };
    const auto sendAll = [&](std::string_view data) {
        while (!data.empty()) {
            if (!waitFor(POLLOUT)) {
                return false;
            }
            // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would
            // end the whole test process. send may take only part of the data, so the loop drops
            // what went out and goes on with the rest.
            const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            data.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    };

    std::string request;
    // The head may arrive in several pieces, so the blank line is searched for in everything
    // received so far.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < largestRequest) {
        char buffer[4096];
        if (!waitFor(POLLIN)) {
            return;
        }
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(received));
    }
    // For "GET /owl HTTP/1.1" the spaces are at 3 and 8, so the path starts at 4 and is 4
    // characters long: "/owl". A query stays part of the path and of the lookup.
    const std::size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    {
        std::lock_guard lock(pathsMutex);
        // Noted before the lookup and before any reply, so unknown and silent paths are listed
        // too, and a client that has its answer finds its path here.
        paths.push_back(path);
    }
    const auto found = replies.find(path);
    const LoopbackReply reply =
        found != replies.end()
            ? found->second
            : LoopbackReply::Page("no such page", LoopbackReply::Framing::ContentLength, 404);

    if (reply.framing == LoopbackReply::Framing::Silent) {
        // Hold the connection until the client gives up and closes it.
        char buffer[256];
        while (waitFor(POLLIN) && recv(connection, buffer, sizeof buffer, 0) > 0) {
        }
        return;
    }
    // This sleep does not watch `stopping`, so destroying the server waits for the rest of the
    // delay.
    std::this_thread::sleep_for(reply.delay);
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    // One request per connection: Serve closes it after the reply, and with UntilClose framing
    // that close is what ends the body.
    head += "Connection: close\r\n";
    if (!reply.location.empty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    if (reply.framing == LoopbackReply::Framing::ContentLength) {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    } else if (reply.framing == LoopbackReply::Framing::Chunked) {
        head += "Transfer-Encoding: chunked\r\n";
    }
    head += "\r\n";
    if (!sendAll(head)) {
        return;
    }
    if (reply.framing != LoopbackReply::Framing::Chunked) {
        sendAll(reply.body);
        return;
    }
    // Each chunk is its size in hexadecimal, the data and a line break. A body of 150000 bytes
    // goes out as 65536, 65536 and 18928 bytes, announced as 10000, 10000 and 49f0.
    for (std::size_t offset = 0; offset < reply.body.size(); offset += chunkSize) {
        const std::string_view chunk = std::string_view(reply.body).substr(offset, chunkSize);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        if (!sendAll(size) || !sendAll(chunk) || !sendAll("\r\n")) {
            return;
        }
    }
    // A chunk of size zero ends the body; for an empty body the loop sends nothing and this is all
    // there is.
    sendAll("0\r\n\r\n");
}

}  // namespace engine::test
