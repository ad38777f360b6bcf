// Asking the processor for memory a loop will read a few turns later.
#pragma once

namespace engine {

/// Starts loading the cache line at `address` without waiting for it. Per-frame loops over objects that
/// live apart in memory call it some entries ahead, so that the loads overlap with the work on the
/// entries before. Never faults, whatever the address; changes no result.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

}  // namespace engine
