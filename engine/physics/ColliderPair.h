// Pairs of colliders in creation order, the bookkeeping for calls that may disable colliders, and who
// receives a collider's calls.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

/// Two colliders, the earlier created first; `key` orders pairs by the first's creation, then the second's.
struct ColliderPair {
    uint64_t key = 0;
    ColliderRecord* first = nullptr;
    ColliderRecord* second = nullptr;

    bool Involves(const ColliderRecord* r) const { return first == r || second == r; }
};

inline ColliderPair MakePair(ColliderRecord& a, ColliderRecord& b) {
    ColliderRecord* first = a.serial <= b.serial ? &a : &b;
    ColliderRecord* second = first == &a ? &b : &a;
    return {static_cast<uint64_t>(first->serial) << 32 | second->serial, first, second};
}

/// Colliders that left physics while calls were going out: their remaining calls are dropped.
class DispatchGuard {
public:
    void Begin() { active_ = true; }
    void End() {
        active_ = false;
        gone_.clear();
    }
    void Gone(const ColliderRecord* record) {
        if (active_) gone_.push_back(record);
    }
    bool Skips(const ColliderPair& pair) const {
        return !gone_.empty() && std::any_of(gone_.begin(), gone_.end(),
                                             [&](const ColliderRecord* r) { return pair.Involves(r); });
    }

private:
    bool active_ = false;
    std::vector<const ColliderRecord*> gone_;
};

/// Calls `call` on every behaviour (enabled or not) of the collider's object and, when the collider
/// belongs to a body on another object, on that object's behaviours too; only on those whose type
/// overrides `hook` (HookBits), since the others would do nothing.
template <class Call>
void ForEachReceiver(const ColliderRecord& record, unsigned hook, Call&& call) {
    Object* const receivers[] = {record.object, record.bodyObject};
    for (Object* receiver : receivers) {
        if (!receiver || !(receiver->behaviourHooks() & hook)) continue;
        // By index: a call may add components.
        for (size_t i = 0; i < receiver->components().size(); ++i) {
            Component* component = receiver->components()[i].get();
            const TypeInfo* type = component->type();
            if (component->IsBehaviour() && (!type || (type->hooks & hook)))
                call(static_cast<Behaviour&>(*component));
        }
    }
}

}  // namespace engine
