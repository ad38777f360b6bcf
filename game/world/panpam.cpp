// panpam: the idle test and the random pick.
#include "game/world/panpam.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace game {

void panpam::Start() {
    anim = GetComponent<engine::Animation>();
}

void panpam::Update() {
    if (!anim || nameAnim.empty()) return;
    // One playing clip from this list is enough to wait. A name in `nameAnim` that is not listed
    // here would not count as idle, so another pick would follow on the next frame.
    for (const char* idle : {"Idlle", "Idle01", "kopito", "idle"}) {
        if (anim->IsPlaying(idle)) return;
    }
    // The upper bound is exclusive: three clips give 0 to 2.
    const int pick = engine::Random::Range(0, static_cast<int>(nameAnim.size()));
    anim->CrossFade(nameAnim[static_cast<size_t>(pick)]);
}

void panpam::Reflect(engine::TypeBuilder<panpam>& t) {
    t.Field("anim", &panpam::anim).Field("nameAnim", &panpam::nameAnim);
}

QUEN_REGISTER(panpam, engine::Behaviour);

}  // namespace game
