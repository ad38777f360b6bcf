// Asking the processor for memory a loop will read a few turns later.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// The processor's unit of loading.
inline constexpr std::size_t kCacheLineBytes = 64;

/// Starts loading the cache line at `address` without waiting for it. Per-frame loops over objects that
/// live apart in memory call it some entries ahead, so that the loads overlap with the work on the
/// entries before. Never faults, whatever the address; changes no result.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// Starts loading every cache line that holds some of the `bytes` from `address` on.
inline void PrefetchLines(const void* address, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t end = start + bytes;
    for (std::uintptr_t line = start & ~(kCacheLineBytes - 1); line < end; line += kCacheLineBytes)
        Prefetch(reinterpret_cast<const void*>(line));
}

/// The lines of `record` from its start up to and including the field `last`: what a pass over records
/// reads of each, when it reads their leading fields only.
template <class Record, class Field>
void PrefetchThrough(const Record& record, const Field& last) {
    const auto* start = reinterpret_cast<const char*>(&record);
    PrefetchLines(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&last + 1) - start));
}

}  // namespace engine
