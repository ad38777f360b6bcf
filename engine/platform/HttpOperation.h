// One HTTP download: finished by the client's worker thread, polled by the main thread.
#pragma once

#include "engine/platform/RgbaPicture.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// Why a download failed; `None` when it succeeded.
enum class HttpFailure {
    None,
    /// Not an http or https link; refused without touching the network.
    BadLink,
    /// A redirect to another scheme, or more redirects than allowed.
    BadRedirect,
    /// Connecting, sending or receiving failed.
    Network,
    /// The connect or total time-out ran out.
    TimedOut,
    /// The server answered with a status outside 200-299.
    Status,
    /// The reply was larger than the limit for its kind.
    TooLarge,
    /// The reply of a picture download is not a picture stb_image can read.
    Undecodable,
    /// The client shut down before the download finished.
    Cancelled,
};

/// What a finished download produced.
struct HttpResult {
    bool success = false;
    /// The last HTTP status received; 0 when no reply arrived.
    long status = 0;
    HttpFailure failure = HttpFailure::None;
    /// A readable reason when the download failed; empty on success.
    std::string error;
    /// The body of a text download.
    std::string text;
    /// The decoded reply of a picture download.
    RgbaPicture picture;
};

/// What a download delivers.
enum class HttpPayload { Text, Picture };

/// A download handed out by HttpClient. Every operation completes, whatever happens to the transfer
/// or the client; poll `done()` from the main thread, then read `Result()`.
class HttpOperation {
public:
    /// True once the result is ready; a single atomic load, cheap enough to poll every frame.
    bool done() const { return finished.load(std::memory_order_acquire); }

    /// The outcome; only valid once `done()` is true.
    const HttpResult& Result() const;

    const std::string& Url() const { return url; }
    HttpPayload Payload() const { return payload; }

private:
    friend class HttpClient;

    HttpOperation(std::string link, HttpPayload kind) : url(std::move(link)), payload(kind) {}
    /// Publishes the result to the main thread; called once.
    void Complete(HttpResult outcome);

    const std::string url;
    const HttpPayload payload;
    HttpResult result;
    std::atomic<bool> finished{false};
};

using HttpOperationPtr = std::shared_ptr<HttpOperation>;

}  // namespace engine
