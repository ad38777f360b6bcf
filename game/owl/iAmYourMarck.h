// A marker that follows its parent over the ground while keeping its own height and a fixed turn.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace game {

/// Every frame: world x and z from the parent, its own world height, local Euler angles `rotation`.
/// Being a child, the marker would be carried up and down by its parent, so it keeps the height it
/// was placed at (its world y before the first frame) whatever the parent's height.
class iAmYourMarck : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<iAmYourMarck>& t);

    /// Local Euler angles, degrees.
    engine::Vector3 rotation{0};
    /// The parent's transform, taken before the first frame.
    engine::Handle<engine::Transform> pl;

private:
    /// World y before the first frame.
    float height_ = 0;
};

}  // namespace game
