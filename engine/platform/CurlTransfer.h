// Runs one libcurl download at a time for the HTTP client's worker thread.
#pragma once

#include "engine/platform/HttpOperation.h"
#include "engine/platform/HttpSettings.h"

#include <atomic>
#include <cstddef>
#include <string>

// libcurl's own declaration of its multi handle, so that this header needs no curl headers (the
// browser build implements this class over emscripten's fetch, in web/).
typedef void CURLM;

namespace engine {

/// Owns libcurl's multi handle (and with it the connection cache). `Fetch` runs on the worker
/// thread; `Interrupt` may be called from any thread and ends the running fetch at once.
class CurlTransfer {
public:
    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// Downloads an http or https link into `body`, at most `maxBytes` of it, following up to five
    /// redirects to http or https only. The result carries the status and any failure; its text and
    /// picture stay empty.
    HttpResult Fetch(const std::string& url, std::size_t maxBytes, const HttpSettings& settings,
                     std::string& body);

    /// Cancels the running fetch and every later one.
    void Interrupt();

private:
    CURLM* multi = nullptr;
    std::atomic<bool> interrupted{false};
};

}  // namespace engine
