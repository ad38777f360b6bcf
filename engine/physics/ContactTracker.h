// Which solid pairs touch from one step to the next, and the collision-enter calls for new contacts.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderPair.h"

#include <vector>

namespace engine {

/// One pair's contact during a step, seen from `first`.
struct ContactReport {
    ColliderRecord* first = nullptr;
    ColliderRecord* second = nullptr;
    Vector3 impulseOnFirst{0};
    /// Sum of the contact points (divided by `points` when reported).
    Vector3 pointSum{0};
    int points = 0;
    /// From the second towards the first.
    Vector3 normalOnFirst{0};
    /// Second's velocity minus first's, before the step.
    Vector3 relativeVelocity{0};
    /// Penetrating or pushed apart this step, rather than merely close.
    bool touching = false;
};

/// Fed each step with the contacts Bullet holds; calls OnCollisionEnter on both sides of each pair that
/// starts touching, in creation order. A pair stays known until Bullet lets go of its contact.
class ContactTracker {
public:
    void Found(const ContactReport& report);
    void Settle();
    void Dispatch();
    /// Drops every pair of the collider without calls.
    void Forget(const ColliderRecord& collider);

private:
    struct Entry {
        ColliderPair pair;
        ContactReport report;
    };
    static void Send(const ColliderRecord& self, const ContactReport& report, float sign);

    std::vector<ColliderPair> touching_;
    std::vector<ColliderPair> stillTouching_;
    std::vector<Entry> found_;
    std::vector<Entry> enters_;
    DispatchGuard guard_;
};

}  // namespace engine
