// PlayerController: the death and respawn routine and the survival-mode advertisement timer.
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "game/core/FadeRed.h"
#include "game/owl/PlayerController.h"

namespace game {

// The respawn comes 1.3 s after the start and oneDeath clears at 4.8 s. FadeDeath is tested again
// after the waits, since the object may be gone by then.
engine::Routine PlayerController::death() {
    co_await engine::WaitForSeconds{1.2f};
    SoundPlay("event");
    if (auto* fade = FadeDeath ? FadeDeath->GetComponent<FadeRed>() : nullptr) fade->StartFade();
    co_await engine::WaitForSeconds{0.1f};
    PlaceAtStart();
    FillStats();
    co_await engine::WaitForSeconds{3.5f};
    if (auto* image = FadeDeath ? FadeDeath->GetComponent<engine::UiImage>() : nullptr)
        image->SetEnabled(false);
    oneDeath = false;
}

// Waits before it asks, so requests fall at 240 s, 480 s and so on.
engine::Routine PlayerController::TimeAds() {
    while (true) {
        co_await engine::WaitForSeconds{240};
        RequestInterstitial();
    }
}

}  // namespace game
