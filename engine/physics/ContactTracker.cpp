// Working out and sending collision-enter calls.
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>

namespace engine {

// Buffers one piece for Settle, turned so that the earlier-created collider comes first; reports
// of a pair in either order then share a key and can be summed. The point sum and count have no
// direction and stay as they are.
void ContactTracker::Found(const ContactReport& report) {
    const ColliderPair pair = MakePair(*report.first, *report.second);
    Entry entry{pair, report};
    if (pair.first != report.first) {
        // Seen from the earlier collider: everything directed turns round.
        std::swap(entry.report.first, entry.report.second);
        entry.report.impulseOnFirst = -report.impulseOnFirst;
        entry.report.normalOnFirst = -report.normalOnFirst;
        entry.report.relativeVelocity = -report.relativeVelocity;
    }
    found_.push_back(entry);
}

// Walks the step's sorted pairs and the sorted touching_ together in one pass. Filling
// stillTouching_ in key order keeps the list sorted for the next step, which the walk with `was`
// relies on.
void ContactTracker::Settle() {
    std::sort(found_.begin(), found_.end(),
              [](const Entry& a, const Entry& b) { return a.pair.key < b.pair.key; });
    // A pair may come in several pieces (one per manifold); add them up.
    size_t kept = 0;
    for (size_t i = 0; i < found_.size(); ++i) {
        if (kept > 0 && found_[kept - 1].pair.key == found_[i].pair.key) {
            ContactReport& sum = found_[kept - 1].report;
            const ContactReport& piece = found_[i].report;
            sum.impulseOnFirst += piece.impulseOnFirst;
            sum.pointSum += piece.pointSum;
            sum.points += piece.points;
            sum.normalOnFirst += piece.normalOnFirst;
            // The relative velocity is not added up: the first piece's value stands for the pair.
            sum.touching = sum.touching || piece.touching;
        } else {
            found_[kept++] = found_[i];
        }
    }
    found_.resize(kept);

    enters_.clear();
    stillTouching_.clear();
    size_t was = 0;
    for (const Entry& entry : found_) {
        while (was < touching_.size() && touching_[was].key < entry.pair.key) ++was;
        const bool known = was < touching_.size() && touching_[was].key == entry.pair.key;
        // A known pair stays while it is reported at all, so one that parts slightly and touches
        // again makes no second enter; a pair with no report this step drops out.
        if (known || entry.report.touching) stillTouching_.push_back(entry.pair);
        if (!known && entry.report.touching) enters_.push_back(entry);
    }
    touching_.swap(stillTouching_);
    found_.clear();
}

void ContactTracker::Dispatch() {
    guard_.Begin();
    for (const Entry& entry : enters_) {
        if (guard_.Skips(entry.pair)) continue;
        Send(*entry.report.first, entry.report, 1.0f);
        // The first side's call may have taken either collider out of physics, so the pair is
        // checked again before the second side is told.
        if (guard_.Skips(entry.pair)) continue;
        Send(*entry.report.second, entry.report, -1.0f);
    }
    guard_.End();
    enters_.clear();
}

// Leaves enters_ alone, since Dispatch may be looping over it; the guard makes that loop skip the
// collider's pairs instead.
void ContactTracker::Forget(const ColliderRecord& collider) {
    std::erase_if(touching_, [&](const ColliderPair& p) { return p.Involves(&collider); });
    guard_.Gone(&collider);
}

void ContactTracker::Send(const ColliderRecord& self, const ContactReport& report, float sign) {
    Collider& other = *(sign > 0 ? report.second : report.first)->collider;
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.impulse = report.impulseOnFirst * sign;
    collision.relativeVelocity = report.relativeVelocity * sign;
    collision.point = report.points > 0 ? report.pointSum / static_cast<float>(report.points) : Vector3(0);
    collision.normal = Normalized(report.normalOnFirst * sign);
    ForEachReceiver(self, kCollisionEnterHook, [&](Behaviour& b) { b.OnCollisionEnter(collision); });
}

}  // namespace engine
