// The browser's CurlTransfer: one download at a time through emscripten's fetch, blocking the HTTP
// client's worker thread (never the page's) until the reply is in. The browser follows redirects and
// enforces its own same-origin rules; the size limit is checked on the finished reply.
#include "engine/platform/CurlTransfer.h"

#include <cstring>
#include <emscripten/fetch.h>
#include <string>

namespace engine {
namespace {

HttpResult Failed(HttpFailure failure, std::string error, long status = 0) {
    HttpResult result;
    result.failure = failure;
    result.error = std::move(error);
    result.status = status;
    return result;
}

}  // namespace

CurlTransfer::CurlTransfer() = default;

CurlTransfer::~CurlTransfer() = default;

void CurlTransfer::Interrupt() {
    interrupted.store(true);
}

HttpResult CurlTransfer::Fetch(const std::string& url, std::size_t maxBytes, const HttpSettings& settings,
                               std::string& body) {
    if (interrupted.load()) return Failed(HttpFailure::Cancelled, "the download was cancelled");
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
    attributes.timeoutMSecs = static_cast<unsigned long>(settings.totalTimeout.count());
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url.c_str());
    if (fetch == nullptr) return Failed(HttpFailure::Network, "the browser refused the download");
    const long status = fetch->status;
    const std::size_t size = static_cast<std::size_t>(fetch->numBytes);
    HttpResult result;
    if (interrupted.load()) {
        result = Failed(HttpFailure::Cancelled, "the download was cancelled", status);
    } else if (status == 0) {
        result =
            Failed(HttpFailure::Network, "no reply (offline, refused or not allowed by the page's origin)");
    } else if (status < 200 || status > 299) {
        result =
            Failed(HttpFailure::Status, "the server answered with status " + std::to_string(status), status);
    } else if (size > maxBytes) {
        result = Failed(HttpFailure::TooLarge,
                        "the reply is larger than " + std::to_string(maxBytes) + " bytes", status);
    } else {
        body.assign(fetch->data, size);
        result.success = true;
        result.status = status;
    }
    emscripten_fetch_close(fetch);
    return result;
}

}  // namespace engine
