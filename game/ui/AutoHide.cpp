// AutoHide: the countdown from showing to hiding.
#include "game/ui/AutoHide.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

// Counts down by frame time from the moment its object is enabled and deactivates that object at
// zero; enabling it again refills the full time.
void AutoHide::OnEnable() {
    left = seconds;
}

void AutoHide::Update() {
    left -= engine::Time::deltaTime();
    if (left <= 0) object().SetActive(false);
}

void AutoHide::Reflect(engine::TypeBuilder<AutoHide>& t) {
    t.Field("seconds", &AutoHide::seconds).Field("left", &AutoHide::left);
}

QUEN_REGISTER(AutoHide, engine::Behaviour);

}  // namespace game
