// Runs one libcurl download at a time for the HTTP client's worker thread.
#include "engine/platform/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr long maxRedirects = 5;
// Only an upper bound on one wait: curl wakes earlier for its own timers, Interrupt wakes it at once.
constexpr int longestPollMilliseconds = 1000;

/// Collects the body and stops the transfer once it would pass the limit, since a chunked reply
/// announces no length for CURLOPT_MAXFILESIZE to check.
struct BodySink {
    std::string& body;
    std::size_t limit;
    bool overLimit = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (bytes > sink.limit - sink.body.size()) {
        sink.overLimit = true;
        // Any count other than `bytes` makes curl end the transfer with CURLE_WRITE_ERROR.
        return 0;
    }
    sink.body.append(data, bytes);
    return bytes;
}

bool InitialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

HttpResult Failed(HttpFailure failure, std::string error, long status = 0) {
    HttpResult result;
    result.failure = failure;
    result.error = std::move(error);
    result.status = status;
    return result;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Applies every option; the first one libcurl refuses stops the setup, so no download runs
/// without its protocol restrictions or limits.
CURLcode Configure(CURL* easy, const std::string& url, const HttpSettings& settings, BodySink& sink,
                   char* errorText) {
    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) {
            code = curl_easy_setopt(easy, option, value);
        }
    };
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    // Error pages are not wanted; stop at the status line instead of downloading them.
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, "Quenmoor");
    set(CURLOPT_WRITEFUNCTION, &WriteBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    return code;
}

bool IsSuccessStatus(long status) {
    return status >= 200 && status < 300;
}

}  // namespace

CurlTransfer::CurlTransfer() {
    if (InitialiseCurlOnce()) {
        multi = curl_multi_init();
    }
}

CurlTransfer::~CurlTransfer() {
    if (multi != nullptr) {
        curl_multi_cleanup(multi);
    }
}

void CurlTransfer::Interrupt() {
    interrupted.store(true);
    if (multi != nullptr) {
        curl_multi_wakeup(multi);
    }
}

HttpResult CurlTransfer::Fetch(const std::string& url, std::size_t maxBytes, const HttpSettings& settings,
                               std::string& body) {
    if (interrupted.load()) {
        return Failed(HttpFailure::Cancelled, "the download was cancelled");
    }
    EasyHandle easy(multi != nullptr ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    if (!easy) {
        return Failed(HttpFailure::Network, "libcurl could not be started");
    }
    char errorText[CURL_ERROR_SIZE] = {};
    BodySink sink{body, maxBytes};
    if (const CURLcode code = Configure(easy.get(), url, settings, sink, errorText); code != CURLE_OK) {
        return Failed(HttpFailure::Network,
                      std::string("libcurl refused a download option: ") + curl_easy_strerror(code));
    }
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) {
        return Failed(HttpFailure::Network, "libcurl could not start the download");
    }

    std::optional<CURLcode> outcome;
    // Bounded by curl's total time-out, or by Interrupt.
    while (!outcome && !interrupted.load()) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            outcome = CURLE_FAILED_INIT;
        } else if (running == 0) {
            int queued = 0;
            const CURLMsg* message = curl_multi_info_read(multi, &queued);
            outcome = (message != nullptr && message->msg == CURLMSG_DONE) ? message->data.result
                                                                           : CURLE_FAILED_INIT;
        } else {
            curl_multi_poll(multi, nullptr, 0, longestPollMilliseconds, nullptr);
        }
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy.get());

    if (!outcome) {
        return Failed(HttpFailure::Cancelled, "the download was cancelled", status);
    }
    const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(*outcome);
    if (sink.overLimit || *outcome == CURLE_FILESIZE_EXCEEDED) {
        return Failed(HttpFailure::TooLarge,
                      "the reply is larger than " + std::to_string(maxBytes) + " bytes", status);
    }
    if (*outcome == CURLE_HTTP_RETURNED_ERROR || (*outcome == CURLE_OK && !IsSuccessStatus(status))) {
        return Failed(HttpFailure::Status, "the server answered with status " + std::to_string(status),
                      status);
    }
    if (*outcome == CURLE_OPERATION_TIMEDOUT) {
        return Failed(HttpFailure::TimedOut, detail, status);
    }
    if (*outcome == CURLE_UNSUPPORTED_PROTOCOL || *outcome == CURLE_TOO_MANY_REDIRECTS) {
        return Failed(HttpFailure::BadRedirect, detail, status);
    }
    if (*outcome != CURLE_OK) {
        return Failed(HttpFailure::Network, detail, status);
    }
    HttpResult result;
    result.success = true;
    result.status = status;
    return result;
}

}  // namespace engine
