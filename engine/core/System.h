// Engine subsystems (physics, animation, audio, UI) that take part in every frame.
#pragma once

#include <cstdint>

namespace engine {

/// A per-world subsystem. The world calls its hooks at fixed points of the frame, in the order the
/// systems were created; see World::Step for the frame order.
class System {
public:
    virtual ~System() = default;
    /// Step 1: deliver input and UI pointer events.
    virtual void DeliverInput() {}
    /// Step 2, after every behaviour's FixedUpdate: advance by one fixed step and send callbacks.
    virtual void FixedStep(float /*dt*/) {}
    /// Between routines and LateUpdate: advance what follows scaled frame time (animation).
    virtual void AfterUpdate() {}
    /// Step 6, after pending destroys: per-frame bookkeeping that follows unscaled time (audio).
    virtual void EndOfFrame() {}
    /// Before the objects of the old scene are destroyed by a scene load.
    virtual void SceneUnloading() {}
};

/// A small number per system type, the same in every world, handed out on first use: worlds find their
/// systems by it without hashing a type (game code looks systems up every frame, e.g. for ray casts).
uint32_t NextSystemSlot();
template <class T>
uint32_t SystemSlot() {
    static const uint32_t slot = NextSystemSlot();
    return slot;
}

}  // namespace engine
