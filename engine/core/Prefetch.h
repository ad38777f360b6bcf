// Asking the processor for memory a loop will read a few turns later.
#pragma once

#include <cstddef>

namespace engine {

/// The processor's unit of loading.
inline constexpr std::size_t kCacheLineBytes = 64;

/// Starts loading the cache line at `address` without waiting for it. Per-frame loops over objects that
/// live apart in memory call it some entries ahead, so that the loads overlap with the work on the
/// entries before. Never faults, whatever the address; changes no result.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// Starts loading the lines at `address` and every line's length on, below `address + bytes`: all the
/// lines of the bytes when `address` starts a line. A known `bytes` makes a fixed number of prefetches,
/// with no loop left (rounding the start down would make it depend on the address).
inline void PrefetchLines(const void* address, std::size_t bytes) {
    const auto* start = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLineBytes) Prefetch(start + offset);
}

/// The lines of `record` from its start up to and including the field `last`: what a pass over records
/// reads of each, when it reads their leading fields only.
template <class Record, class Field>
void PrefetchThrough(const Record& record, const Field& last) {
    const auto* start = reinterpret_cast<const char*>(&record);
    PrefetchLines(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&last + 1) - start));
}

}  // namespace engine
