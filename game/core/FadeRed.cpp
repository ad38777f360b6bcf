// FadeRed: starting and fading the flash.
#include "game/core/FadeRed.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"

namespace game {

// Runs a linear alpha fade: StartFade arms it and Update lowers t each frame until it ends.
void FadeRed::StartFade() {
    SetAlpha(intensity);
    on = true;
    t = intensity;
}

void FadeRed::Update() {
    if (!on) return;
    t -= engine::Time::deltaTime() * speed;
    SetAlpha(t);
    // The last step usually overshoots zero, so the alpha is set again. Intensity 0.5 at speed 2
    // lasts about 0.25 s.
    if (t < 0) {
        t = 0;
        SetAlpha(0);
        on = false;
    }
}

void FadeRed::SetAlpha(float alpha) {
    if (auto* image = GetComponent<engine::UiImage>()) image->color.a = alpha;
}

void FadeRed::Reflect(engine::TypeBuilder<FadeRed>& t) {
    t.Field("on", &FadeRed::on).Field("intensity", &FadeRed::intensity);
    t.Field("speed", &FadeRed::speed).Field("t", &FadeRed::t);
    t.Method("StartFade", &FadeRed::StartFade);
}

QUEN_REGISTER(FadeRed, engine::Behaviour);

}  // namespace game
