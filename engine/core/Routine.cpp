// Routine frames, awaitables and the per-frame resume pass.
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>

namespace engine {

// Runs coroutines in slices. Start takes over a coroutine frame, runs it to its first wait and
// keeps it in entries_; the awaitables write what it waits for into its promise, and ResumeDue
// compares that with the clock and frame count to pick what to resume. Cancelling only marks an
// entry, and Sweep destroys the frame later. Routines can start or stop others while they run, so
// entries are found again by id and are erased only when no resume is in progress.
void Routine::promise_type::unhandled_exception() {
    // Returning normally lets the coroutine reach its final suspend, so Resume sees it as done,
    // just like a routine that ran to its end.
    Log::Error("A routine ended with an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Clears the handle so that the destructor here leaves the frame alone; the caller must destroy it
// from now on.
Routine::CoHandle Routine::Release() {
    CoHandle h = handle_;
    handle_ = nullptr;
    return h;
}

bool Routine::ChildAwaiter::await_suspend(CoHandle parent) {
    RoutineScheduler* scheduler = parent.promise().scheduler;
    assert(scheduler && "co_await of a routine outside a started routine");
    const RoutineId childId = scheduler->Start(std::move(child), nullptr, nullptr, parent.promise().id);
    if (childId == 0) return false;  // finished without waiting: go straight on
    // The promise lives in the coroutine frame, so this reference does not depend on entries_,
    // which Start may have reallocated.
    RoutineWait& wait = parent.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::Child;
    wait.child = childId;
    return true;
}

namespace {

void SetWait(Routine::CoHandle h, RoutineWait::Kind kind, double until) {
    RoutineWait& wait = h.promise().wait;
    // Starting from a fresh wait drops the predicate and child of the previous one.
    wait = RoutineWait{};
    wait.kind = kind;
    wait.until = until;
    // IsDue refuses a wait recorded in the current frame, so even WaitForSeconds{0} goes on in a
    // later frame.
    wait.frame = Time::frameCount();
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::CoHandle h) const {
    SetWait(h, RoutineWait::Kind::ScaledSeconds, Time::time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const {
    SetWait(h, RoutineWait::Kind::UnscaledSeconds, Time::unscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::CoHandle h) const {
    SetWait(h, RoutineWait::Kind::NextFrame, 0);
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    SetWait(h, RoutineWait::Kind::Until, 0);
    // Has to follow SetWait, which replaces the whole wait and would wipe the predicate.
    h.promise().wait.predicate = predicate;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Routine routine, const Behaviour* owner,
                                  std::shared_ptr<LifeToken> ownerToken, RoutineId parent) {
    if (!routine.valid()) return 0;
    Entry entry;
    // The first id is 1, which leaves 0 free to mean "no routine" and "no parent".
    entry.id = ++lastId_;
    entry.handle = routine.Release();
    entry.parent = parent;
    if (parent != 0) {
        // A child routine belongs to whoever owns its parent.
        if (Entry* p = Find(parent)) {
            entry.owner = p->owner;
            entry.ownerToken = p->ownerToken;
        }
    } else {
        entry.owner = owner;
        entry.ownerToken = std::move(ownerToken);
    }
    // Both must be set before Resume, because awaiting another routine reads them from the
    // promise.
    entry.handle.promise().scheduler = this;
    entry.handle.promise().id = entry.id;
    const RoutineId id = entry.id;
    entries_.push_back(std::move(entry));
    Resume(id);
    Entry* started = Find(id);
    return started && !started->cancelled ? id : 0;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id && e.handle) return &e;
    }
    return nullptr;
}

// Marks the entry and, recursively, the routines it awaits, but never its parent. No frame is
// destroyed and no entry removed here, so callers can go on looping over entries_.
void RoutineScheduler::Cancel(Entry& e) {
    if (e.cancelled) return;
    e.cancelled = true;
    const RoutineId id = e.id;
    for (Entry& other : entries_) {
        if (other.parent == id && other.handle) Cancel(other);
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = Find(id)) Cancel(*e);
    Sweep();
}

// A null owner matches the routines that were started without one.
void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner && e.handle) Cancel(e);
    }
    Sweep();
}

bool RoutineScheduler::IsDue(const Entry& e) const {
    if (e.cancelled || e.running || !e.handle || e.handle.done()) return false;
    if (e.ownerToken && !e.ownerToken->alive) return false;
    const RoutineWait& wait = e.handle.promise().wait;
    if (wait.frame >= Time::frameCount()) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::time() >= wait.until;
        case RoutineWait::Kind::UnscaledSeconds:
            return Time::unscaledTime() >= wait.until;
        case RoutineWait::Kind::Until:
            return wait.predicate && wait.predicate();
        case RoutineWait::Kind::Child:
            return false;  // resumed by the child's end
    }
    return false;
}

void RoutineScheduler::Resume(RoutineId id) {
    Entry* e = Find(id);
    if (!e || e->cancelled) return;
    // Sweep passes over running entries, so a routine that stops itself keeps its frame until it
    // suspends or ends.
    e->running = true;
    ++resumeDepth_;
    Routine::CoHandle handle = e->handle;
    handle.resume();
    --resumeDepth_;
    // The vector may have grown while the routine ran: look the entry up again.
    e = Find(id);
    e->running = false;
    if (!handle.done()) {
        if (e->cancelled) Sweep();
        return;
    }
    // Copied first because Sweep may remove this entry; `cancelled` is read before the next line
    // sets it to have the finished frame destroyed.
    const RoutineId parent = e->parent;
    const bool cancelled = e->cancelled;
    e->cancelled = true;
    Sweep();
    if (parent != 0 && !cancelled) {
        Entry* p = Find(parent);
        if (p && !p->cancelled) {
            p->handle.promise().wait.kind = RoutineWait::Kind::NextFrame;
            Resume(parent);
        }
    }
}

void RoutineScheduler::ResumeDue() {
    const size_t count = entries_.size();
    // Ids are collected before anything is resumed, since resuming can reallocate or shrink
    // entries_. Resume checks each id again, so a routine stopped earlier in the pass is skipped.
    std::vector<RoutineId> due;
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.ownerToken && !e.ownerToken->alive) Cancel(e);
        if (IsDue(e)) due.push_back(e.id);
    }
    for (RoutineId id : due) Resume(id);
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (resumeDepth_ > 0) {
        // Frames of running routines must not be destroyed under them; destroy what is safe now.
        for (Entry& e : entries_) {
            if (e.cancelled && !e.running && e.handle) {
                e.handle.destroy();
                e.handle = nullptr;
            }
        }
        // The emptied entries stay in place, because callers further up the stack may still be
        // looping over the vector.
        return;
    }
    for (Entry& e : entries_) {
        if (e.cancelled && e.handle) {
            e.handle.destroy();
            e.handle = nullptr;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return e.handle && !e.cancelled; }));
}

}  // namespace engine
