// Lets a routine wait for a download: `HttpResult page = co_await Platform::Http().GetText(url);`
#pragma once

#include "engine/core/Routine.h"
#include "engine/platform/HttpOperation.h"

#include <cassert>
#include <utility>

namespace engine {

/// Suspends the routine until the download is done, checking once per frame on the main thread,
/// and hands back a copy of its result. Every download completes (failure, time-out, cancellation),
/// so the routine always goes on. An operation that is already done does not suspend at all.
class HttpAwaiter {
public:
    explicit HttpAwaiter(HttpOperationPtr download) : operation(std::move(download)) {
        assert(operation && "co_await of an empty HttpOperationPtr");
    }

    bool await_ready() const { return operation->done(); }
    void await_suspend(Routine::CoHandle routine) const {
        // The predicate owns a reference, so the operation outlives the caller's pointer if need be.
        WaitUntil{[download = operation] { return download->done(); }}.await_suspend(routine);
    }
    /// A copy, because the caller's operation is often a temporary that dies with the co_await.
    HttpResult await_resume() const { return operation->Result(); }

private:
    HttpOperationPtr operation;
};

/// `co_await` on a download pointer (found by argument-dependent lookup).
inline HttpAwaiter operator co_await(HttpOperationPtr operation) {
    return HttpAwaiter(std::move(operation));
}

}  // namespace engine
