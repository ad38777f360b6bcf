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
        walking_ = true;
        const size_t count = members_.size();
        for (size_t i = 0; i < count; ++i) {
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
