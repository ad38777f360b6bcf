// fadeStats: fading and restarting the blink.
#include "game/ui/fadeStats.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"

namespace game {

// Lowers an image's alpha frame by frame and, while repeats are left, makes it opaque again for
// another fade.
void fadeStats::Start() {
    im = GetComponent<engine::UiImage>();
}

void fadeStats::Update() {
    if (!im) return;
    engine::Color& colour = im->color;
    // Alpha may end slightly below zero, after which this branch is no longer taken. With sas at
    // 2, a visible image fades three times in all.
    if (colour.a > 0) {
        colour.a -= kFadeSpeed * engine::Time::deltaTime();
    } else if (sas >= 1) {
        // Writes the whole colour, so a tint on the image turns white from the second fade on.
        colour = {1, 1, 1, 1};
        --sas;
    }
}

void fadeStats::Reflect(engine::TypeBuilder<fadeStats>& t) {
    t.Field("sas", &fadeStats::sas).Field("im", &fadeStats::im);
}

QUEN_REGISTER(fadeStats, engine::Behaviour);

}  // namespace game
