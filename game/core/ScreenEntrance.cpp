// ScreenEntrance: the parts' sizes, their growth and the overshoot.
#include "game/core/ScreenEntrance.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {
namespace {

/// 0 at 0 and 1 at 1, passing about 8 % beyond 1 on the way: the parts settle rather than stop.
float EaseOutBack(float t) {
    constexpr float kOvershoot = 1.7f;
    // u runs from -1 to 0. At t = 0 the terms are 1 - 2.7 + 1.7 = 0, and at t = 1 both powers
    // vanish, leaving 1.
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

}  // namespace

void ScreenEntrance::OnEnable() {
    // The children's sizes are read afresh at each showing, which relies on OnDisable having put
    // them back to full size; otherwise an interrupted entrance would leave them smaller every
    // time.
    parts_.clear();
    const engine::Transform& root = transform();
    for (size_t i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        if (std::find(still.begin(), still.end(), child->object().name) != still.end()) continue;
        parts_.push_back({child, child->localScale()});
    }
    elapsed = 0;
    ScaleParts(startScale);
}

void ScreenEntrance::OnDisable() {
    ScaleParts(1.0f);
}

void ScreenEntrance::Update() {
    if (elapsed >= seconds) return;
    elapsed += engine::Time::unscaledDeltaTime();
    const float t = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
    // The last step uses exactly 1, so the parts end at their stored size and later frames return
    // early.
    ScaleParts(t >= 1.0f ? 1.0f : engine::Lerp(startScale, 1.0f, EaseOutBack(t)));
}

void ScreenEntrance::ScaleParts(float factor) {
    for (const Part& part : parts_) {
        // Scales from the stored size, not the current one, so successive factors do not compound.
        if (part.transform) part.transform->SetLocalScale(part.scale * factor);
    }
}

void ScreenEntrance::Reflect(engine::TypeBuilder<ScreenEntrance>& t) {
    t.Field("seconds", &ScreenEntrance::seconds).Field("startScale", &ScreenEntrance::startScale);
    t.Field("still", &ScreenEntrance::still).Field("elapsed", &ScreenEntrance::elapsed);
}

QUEN_REGISTER(ScreenEntrance, engine::Behaviour);

}  // namespace game
