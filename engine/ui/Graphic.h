// Base of everything the UI draws (images and texts): a colour and whether it catches pointers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

/// Drawn while its object is active, it is enabled and its canvas is enabled; its rectangle is its
/// object's rect transform. The topmost raycast target under a pointer receives that pointer's events.
class Graphic : public Behaviour {
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    /// RGBA, 0-1 each; default opaque white. Alpha 0 still catches pointers.
    Color color{1};
    /// Catches pointer events (and blocks what lies below); default true.
    bool raycastTarget = true;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace engine
