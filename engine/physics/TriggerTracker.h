// Trigger overlaps from one step to the next, and the enter, stay and exit calls they make.
#pragma once

#include "engine/physics/ColliderPair.h"

#include <vector>

namespace engine {

/// Fed each step with every confirmed overlap; compares with the step before and calls OnTriggerEnter,
/// OnTriggerStay or OnTriggerExit on both sides, pair by pair in creation order (see ColliderPair).
class TriggerTracker {
public:
    /// An overlap confirmed this step (any order, each pair once).
    void Found(ColliderRecord& a, ColliderRecord& b) { found_.push_back(MakePair(a, b)); }
    /// Ends the step's collection: works out the calls to make.
    void Settle();
    void Dispatch();
    /// Drops every pair of the collider without calls.
    void Forget(const ColliderRecord& collider);

private:
    enum class Phase : unsigned char { Enter, Stay, Exit };
    struct Call {
        Phase phase;
        ColliderPair pair;
    };
    static void Send(Phase phase, const ColliderRecord& self, const ColliderRecord& other);

    std::vector<ColliderPair> overlapping_;
    std::vector<ColliderPair> found_;
    std::vector<Call> calls_;
    DispatchGuard guard_;
};

}  // namespace engine
