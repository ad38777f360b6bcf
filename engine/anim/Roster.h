// A list of registered components that may change while it is being walked.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Components register in OnEnable and leave in OnDisable, which game code can trigger from inside a
/// walk (an animation event that disables an object). Removal during a walk leaves a hole that is
/// closed afterwards; members added during a walk wait for the next one.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (std::find(members_.begin(), members_.end(), &member) == members_.end())
            members_.push_back(&member);
    }

    void Remove(T& member) {
        const auto it = std::find(members_.begin(), members_.end(), &member);
        if (it == members_.end()) return;
        if (walking_) {
            *it = nullptr;
        } else {
            members_.erase(it);
        }
    }

    template <class Fn>
    void ForEach(Fn&& visit) {
        ForEach(visit, [](const T&, size_t) {});
    }

    /// As above, calling `ahead(member, turns)` first on the members 8, 4 and 2 turns ahead: members lie
    /// apart in memory, and a visit that follows pointers can ask for the memory it will need early.
    template <class Fn, class Ahead>
    void ForEach(Fn&& visit, Ahead&& ahead) {
        walking_ = true;
        const size_t count = members_.size();
        for (size_t i = 0; i < count; ++i) {
            for (const size_t turns : {size_t{8}, size_t{4}, size_t{2}}) {
                if (i + turns >= count) continue;
                if (const T* member = members_[i + turns]) ahead(*member, turns);
            }
            if (T* member = members_[i]) visit(*member);
        }
        walking_ = false;
        std::erase(members_, nullptr);
    }

private:
    std::vector<T*> members_;
    bool walking_ = false;
};

}  // namespace engine
