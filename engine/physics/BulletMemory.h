// Where Bullet's objects live in memory.
#pragma once

namespace engine {

/// Constructing one makes every Bullet allocation of the process from then on come from the shared block
/// pool (engine/core/BlockPool.h): bodies, shapes, broadphase proxies and tree nodes are then each packed
/// by size in creation order instead of lying between everything else on the heap, so that the step's
/// loops over them, and the pair loops that jump between them, find them close together; and the blocks
/// of bodies that go are handed to the next ones made. Bullet has one allocator for the whole process: it
/// is set by the first construction, before the first Bullet object is made, and kept for good (blocks
/// may be freed at any time, by any world).
struct BulletMemory {
    BulletMemory();
};

}  // namespace engine
