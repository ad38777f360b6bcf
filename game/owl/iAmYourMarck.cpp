// iAmYourMarck: following the parent horizontally.
#include "game/owl/iAmYourMarck.h"

#include "engine/core/Transform.h"

namespace game {

// Keeps the marker over its parent in x and z while its world height and local turn stay fixed;
// Start takes the height that Update reuses, and without a parent nothing moves.
void iAmYourMarck::Start() {
    pl = transform().parent();
    height_ = transform().position().y;
}

void iAmYourMarck::Update() {
    if (!pl) return;
    const engine::Vector3 parent = pl->position();
    transform().SetPosition({parent.x, height_, parent.z});
    transform().SetLocalEulerAngles(rotation);
}

void iAmYourMarck::Reflect(engine::TypeBuilder<iAmYourMarck>& t) {
    t.Field("rotation", &iAmYourMarck::rotation).Field("pl", &iAmYourMarck::pl);
}

QUEN_REGISTER(iAmYourMarck, engine::Behaviour);

}  // namespace game
