// Spreads a set of UI objects laid out for a 4:3 screen horizontally to the screen's own aspect.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

/// The objects' design positions are their rect transforms' anchored positions when the Resizer is
/// created; only x is scaled, always from the design positions, so resizing again never accumulates.
/// Runs at creation, when U is pressed and when the screen's size changes.
class Resizer : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    /// Places every object at its design x × screen aspect / design aspect.
    void ResizeGUI();

    static void Reflect(engine::TypeBuilder<Resizer>& t);

    /// The objects to place.
    std::vector<engine::Handle<engine::RectTransform>> btn;
    /// Width and height of the design aspect. Default 4 and 3.
    float w = 4;
    float h = 3;
    /// Design aspect w / h.
    float k = 1;
    /// Design positions, captured at creation.
    std::vector<engine::Vector3> vbtn;
    /// Screen width and height in pixels at the last resize, and their ratio.
    float cw = 0;
    float ch = 0;
    float ck = 0;
};

}  // namespace game
