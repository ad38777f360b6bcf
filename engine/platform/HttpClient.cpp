// Text and picture downloads over HTTP(S), performed on one worker thread and polled each frame.
#include "engine/platform/HttpClient.h"

#include "engine/platform/CurlTransfer.h"
#include "engine/platform/LinkSyntax.h"
#include "engine/platform/PictureDecoder.h"

#include <optional>
#include <utility>

namespace engine {

namespace {

// Callers queue operations and a single worker thread takes them out in order, fetches each one
// and publishes its outcome through Complete. The queue and the stopping flag are shared under
// queueMutex, and queueChanged wakes the worker when either changes. An operation is completed in
// one of three places: at once in Enqueue for a refused link, on the worker after its download, or
// in the destructor if it is still queued by then.
HttpResult Cancelled() {
    HttpResult result;
    result.failure = HttpFailure::Cancelled;
    result.error = "the download was cancelled";
    return result;
}

}  // namespace

// The worker is the last member declared in the class, so the mutex, condition variable, queue and
// flag it uses exist before the thread starts. Keep that order.
HttpClient::HttpClient(HttpSettings limits)
    : settings(limits), transfer(std::make_unique<CurlTransfer>()), worker([this] { RunWorker(); }) {}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueChanged.notify_one();
    // The join below cannot return while the worker is inside Fetch, so the running transfer is
    // stopped first.
    transfer->Interrupt();
    worker.join();
    // With the worker joined, nothing else takes from the queue, so no lock is needed here.
    for (const HttpOperationPtr& operation : queue) {
        operation->Complete(Cancelled());
    }
}

HttpOperationPtr HttpClient::GetText(std::string url) {
    return Enqueue(std::move(url), HttpPayload::Text);
}

HttpOperationPtr HttpClient::GetPicture(std::string url) {
    return Enqueue(std::move(url), HttpPayload::Picture);
}

HttpOperationPtr HttpClient::Enqueue(std::string url, HttpPayload payload) {
    // The constructor is private to keep completion in the client's hands, so no make_shared.
    HttpOperationPtr operation(new HttpOperation(std::move(url), payload));
    if (!IsWebLink(operation->Url())) {
        HttpResult refused;
        refused.failure = HttpFailure::BadLink;
        refused.error = "only http and https links can be downloaded";
        operation->Complete(std::move(refused));
        return operation;
    }
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(operation);
    }
    queueChanged.notify_one();
    return operation;
}

void HttpClient::RunWorker() {
    for (;;) {
        HttpOperationPtr operation;
        {
            std::unique_lock lock(queueMutex);
            queueChanged.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) {
                return;
            }
            // Taken out under the lock but downloaded after its release, so Enqueue does not wait
            // for a transfer.
            operation = std::move(queue.front());
            queue.pop_front();
        }
        operation->Complete(Download(*operation));
    }
}

HttpResult HttpClient::Download(const HttpOperation& operation) {
    const bool picture = operation.Payload() == HttpPayload::Picture;
    std::string body;
    HttpResult result = transfer->Fetch(
        operation.Url(), picture ? settings.maxPictureBytes : settings.maxTextBytes, settings, body);
    if (!result.success) {
        return result;
    }
    if (!picture) {
        result.text = std::move(body);
        return result;
    }
    std::string error;
    std::optional<RgbaPicture> decoded = DecodeRgbaPicture(body, settings.maxPicturePixels, error);
    if (!decoded) {
        // The transfer itself succeeded, so its success flag has to be taken back; the HTTP status
        // stays as received.
        result.success = false;
        result.failure = HttpFailure::Undecodable;
        result.error = std::move(error);
        return result;
    }
    result.picture = std::move(*decoded);
    return result;
}

}  // namespace engine
