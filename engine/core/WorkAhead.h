// Results made on other threads ahead of the one that takes them, in order.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// Makes `count` results with `make(i)` on other threads, in index order, while the owner takes them
/// one by one with Take(i), which waits for result i: the owner works on the first results (uploads
/// them, say) while the later ones are still being made. `make` must be safe to run on several threads
/// at once and must not touch what the owner changes meanwhile. An exception from make(i) is thrown by
/// Take(i). In the browser, where threads are few and the page's thread must not wait on them, Take
/// makes each result itself. Destroying it early drops the results not yet made.
template <typename T>
class WorkAhead {
public:
    WorkAhead(std::size_t count, std::function<T(std::size_t)> make)
        : make_(std::move(make)), promises_(count), count_(count) {
#if !defined(__EMSCRIPTEN__)
        const std::size_t cores = std::thread::hardware_concurrency();
        const std::size_t helpers = std::min(count, cores > 1 ? cores - 1 : 0);
        for (std::promise<T>& promise : promises_) futures_.push_back(promise.get_future());
        threads_.reserve(helpers);
        for (std::size_t t = 0; t < helpers; ++t) threads_.emplace_back([this] { MakeAll(); });
#endif
    }
    ~WorkAhead() {
        next_ = count_;
        for (std::thread& thread : threads_) thread.join();
    }
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    T Take(std::size_t i) {
        return threads_.empty() ? make_(i) : futures_[i].get();
    }

private:
    void MakeAll() {
        for (std::size_t i; (i = next_.fetch_add(1)) < count_;) {
            try {
                promises_[i].set_value(make_(i));
            } catch (...) {
                promises_[i].set_exception(std::current_exception());
            }
        }
    }

    std::function<T(std::size_t)> make_;
    std::vector<std::promise<T>> promises_;
    std::vector<std::future<T>> futures_;
    std::size_t count_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::thread> threads_;
};

}  // namespace engine
