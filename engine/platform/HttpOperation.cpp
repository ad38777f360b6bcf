// One HTTP download: finished by the client's worker thread, polled by the main thread.
#include "engine/platform/HttpOperation.h"

#include <cassert>
#include <utility>

namespace engine {

const HttpResult& HttpOperation::Result() const {
    assert(done() && "HttpOperation::Result read before the download finished");
    return result;
}

void HttpOperation::Complete(HttpResult outcome) {
    assert(!done() && "HttpOperation completed twice");
    result = std::move(outcome);
    finished.store(true, std::memory_order_release);
}

}  // namespace engine
