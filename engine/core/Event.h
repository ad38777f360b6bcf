// Multicast callback lists.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks invoked in the order added. Removing during an invocation neither skips nor
/// repeats the others; callbacks added during an invocation run from the next one on.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = uint32_t;

    ListenerId AddListener(Callback callback) {
        const ListenerId id = ++lastId_;
        listeners_.push_back({id, std::move(callback), true});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (Listener& l : listeners_) {
            if (l.id == id) l.live = false;
        }
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (Listener& l : listeners_) l.live = false;
        if (depth_ == 0) Compact();
    }
    /// Replaces the whole list with one callback.
    Event& operator=(Callback callback) {
        RemoveAllListeners();
        AddListener(std::move(callback));
        return *this;
    }
    void Invoke(Args... args) {
        ++depth_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].live) {
                // Copy: the callback may add listeners, which can reallocate the list.
                Callback callback = listeners_[i].callback;
                callback(args...);
            }
        }
        if (--depth_ == 0) Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (const Listener& l : listeners_) n += l.live ? 1 : 0;
        return n;
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
        bool live;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
    }

    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
