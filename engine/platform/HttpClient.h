// Text and picture downloads over HTTP(S), performed on one worker thread and polled each frame.
#pragma once

#include "engine/platform/HttpOperation.h"
#include "engine/platform/HttpSettings.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class CurlTransfer;

/// Queues downloads and performs them one after another on its own thread with libcurl. Only http
/// and https links are fetched, redirects go at most five times and only to http or https, replies
/// outside 200-299 fail with their status, and replies past the size limit fail. Pictures are decoded
/// on the worker. Call from the main thread; results are polled through each operation's `done()`.
class HttpClient {
public:
    explicit HttpClient(HttpSettings limits = {});
    /// Cancels the running download at once and completes every queued one as cancelled.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Downloads the body as text (its bytes as sent). A link that is not http or https comes back
    /// already done, failed with HttpFailure::BadLink.
    HttpOperationPtr GetText(std::string url);
    /// Downloads a picture and decodes it to RGBA8; refused links as for GetText.
    HttpOperationPtr GetPicture(std::string url);

private:
    HttpOperationPtr Enqueue(std::string url, HttpPayload payload);
    void RunWorker();
    HttpResult Download(const HttpOperation& operation);

    const HttpSettings settings;
    std::unique_ptr<CurlTransfer> transfer;
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<HttpOperationPtr> queue;
    bool stopping = false;
    std::thread worker;
};

}  // namespace engine
