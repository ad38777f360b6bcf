// Working out and sending trigger calls.
#include "engine/physics/TriggerTracker.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {
namespace {

/// How many calls ahead the dispatch loop asks for memory.
constexpr size_t kPrefetchAhead = 8;

}  // namespace

void TriggerTracker::Settle() {
    std::sort(found_.begin(), found_.end(),
              [](const ColliderPair& a, const ColliderPair& b) { return a.key < b.key; });
    calls_.clear();
    // Both lists are sorted: one walk gives every pair's call in key order.
    size_t was = 0;
    size_t now = 0;
    while (was < overlapping_.size() || now < found_.size()) {
        if (now == found_.size() || (was < overlapping_.size() && overlapping_[was].key < found_[now].key)) {
            calls_.push_back({Phase::Exit, overlapping_[was++]});
        } else if (was == overlapping_.size() || found_[now].key < overlapping_[was].key) {
            calls_.push_back({Phase::Enter, found_[now++]});
        } else {
            calls_.push_back({Phase::Stay, found_[now++]});
            ++was;
        }
    }
    overlapping_.swap(found_);
    found_.clear();
}

void TriggerTracker::Dispatch() {
    guard_.Begin();
    for (size_t i = 0; i < calls_.size(); ++i) {
        // Each call reads both records and then their objects, which lie apart: ask for them ahead.
        if (i + kPrefetchAhead < calls_.size()) {
            Prefetch(calls_[i + kPrefetchAhead].pair.first);
            Prefetch(calls_[i + kPrefetchAhead].pair.second);
        }
        // Calls so far may have removed a collider: its record is gone, and its calls are skipped.
        if (i + kPrefetchAhead / 2 < calls_.size() && !guard_.Skips(calls_[i + kPrefetchAhead / 2].pair)) {
            for (const ColliderRecord* record :
                 {calls_[i + kPrefetchAhead / 2].pair.first, calls_[i + kPrefetchAhead / 2].pair.second}) {
                Prefetch(record->object);
                Prefetch(record->bodyObject);
            }
        }
        const Call& call = calls_[i];
        if (guard_.Skips(call.pair)) continue;
        Send(call.phase, *call.pair.first, *call.pair.second);
        if (guard_.Skips(call.pair)) continue;
        Send(call.phase, *call.pair.second, *call.pair.first);
    }
    guard_.End();
    calls_.clear();
}

void TriggerTracker::Forget(const ColliderRecord& collider) {
    std::erase_if(overlapping_, [&](const ColliderPair& p) { return p.Involves(&collider); });
    guard_.Gone(&collider);
}

void TriggerTracker::Send(Phase phase, const ColliderRecord& self, const ColliderRecord& otherRecord) {
    Collider& other = *otherRecord.collider;
    switch (phase) {
        case Phase::Enter:
            ForEachReceiver(self, kTriggerEnterHook, [&](Behaviour& b) { b.OnTriggerEnter(other); });
            break;
        case Phase::Stay:
            ForEachReceiver(self, kTriggerStayHook, [&](Behaviour& b) { b.OnTriggerStay(other); });
            break;
        case Phase::Exit:
            ForEachReceiver(self, kTriggerExitHook, [&](Behaviour& b) { b.OnTriggerExit(other); });
            break;
    }
}

}  // namespace engine
