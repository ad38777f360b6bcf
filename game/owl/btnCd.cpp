// btnCd: the spell button's cooldown and its price check.
#include "game/owl/btnCd.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/owl/PlayerController.h"

namespace game {

// Counts a cooldown down each frame, shows the rest as the overlay's fill and decides whether the
// parent button can be pressed. SetTimer starts it, and Update reads the owl's stats through pl,
// found in Start; without pl the button stays unusable.
void btnCd::Start() {
    engine::Object* manager = engine::Object::Find("GameManager");
    pl = manager ? manager->GetComponent<PlayerController>() : nullptr;
}

void btnCd::Update() {
    auto* overlay = GetComponent<engine::UiImage>();
    bool usable = false;
    if (timer > 0) {
        if (overlay) overlay->SetEnabled(true);
        timer -= engine::Time::deltaTime();
    } else {
        // Reached only on a frame that starts with no time left, so the frame that uses up the
        // cooldown still leaves the button off.
        usable = pl && pl->energyCurrent >= energy && pl->waterCurrent >= water;
    }
    engine::Transform* parent = transform().parent();
    if (auto* button = parent ? parent->object().GetComponent<engine::Button>() : nullptr)
        button->interactable = usable;
    // Before the first cooldown there is nothing to show.
    if (overlay) overlay->SetFillAmount(startTimer > 0 ? timer / startTimer : 0);
}

void btnCd::SetTimer(int xTime) {
    // Both are set so the fill starts at 1; 6 of 8 seconds left gives 0.75.
    timer = static_cast<float>(xTime);
    startTimer = static_cast<float>(xTime);
}

void btnCd::Reflect(engine::TypeBuilder<btnCd>& t) {
    t.Field("timer", &btnCd::timer).Field("startTimer", &btnCd::startTimer);
    t.Field("energy", &btnCd::energy).Field("water", &btnCd::water).Field("pl", &btnCd::pl);
    t.Method("SetTimer", &btnCd::SetTimer);
}

QUEN_REGISTER(btnCd, engine::Behaviour);

}  // namespace game
