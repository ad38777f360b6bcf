// Routines: C++20 coroutines owned by a behaviour and resumed by the engine once per frame.
#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class RoutineScheduler;

/// Identifies a started routine, for StopCoroutine.
using RoutineId = uint64_t;

/// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Until, Child };
    Kind kind = Kind::NextFrame;
    /// Frame in which the routine suspended; no wait is over before the next frame.
    int64_t frame = 0;
    /// Scaled or unscaled clock value at which a timed wait is over.
    double until = 0;
    std::function<bool()> predicate;
    RoutineId child = 0;
};

/// The return type of a routine: `engine::Routine Fly() { co_await WaitForSeconds{1}; ... }`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        RoutineId id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoHandle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    /// Hands the coroutine frame over to the scheduler.
    CoHandle Release();

    /// `co_await OtherRoutine()` runs the other routine to its end before this one goes on.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    CoHandle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    bool await_suspend(CoHandle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

/// Resumes after `seconds` of scaled game time (stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

/// Resumes after `seconds` of unscaled time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame in which `predicate` holds (checked once per frame on the main thread).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

/// Owns the started routines of one world and resumes them in frame order.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine up to its first wait; returns its id (0 when it finished at once).
    RoutineId Start(Routine routine, const Behaviour* owner, std::shared_ptr<LifeToken> ownerToken,
                    RoutineId parent = 0);
    void Stop(RoutineId id);
    void StopAll(const Behaviour* owner);
    /// Resumes every routine whose wait is over; called once per frame.
    void ResumeDue();
    size_t Count() const;

private:
    struct Entry {
        RoutineId id = 0;
        Routine::CoHandle handle;
        const Behaviour* owner = nullptr;
        std::shared_ptr<LifeToken> ownerToken;
        RoutineId parent = 0;
        bool cancelled = false;
        bool running = false;
    };
    Entry* Find(RoutineId id);
    bool IsDue(const Entry& e) const;
    void Resume(RoutineId id);
    void Cancel(Entry& e);
    void Sweep();

    std::vector<Entry> entries_;
    RoutineId lastId_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace engine
