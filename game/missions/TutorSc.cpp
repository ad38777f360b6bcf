// TutorSc: the label's fade and its end.
#include "game/missions/TutorSc.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"

namespace game {

// Advances one timer and derives the label's alpha from it, then destroys or hides the label once
// the timer passes 10.
void TutorSc::Update() {
    t += 2 * engine::Time::deltaTime();
    if (t < 6) {
        col.a = 1;
        if (label) label->color = col;
    }
    // At t = 8.5 the alpha is 0.5, and at 10 it is 0. A t of exactly 6 matches neither branch and
    // leaves the colour alone for that frame.
    if (t > 6) {
        // Above 1 until t reaches 7, which draws as opaque.
        col.a = (10 - t) / 3;
        if (label) label->color = col;
    }
    if (t > 10 && label) {
        engine::Object& text = label->object();
        if (destroy) {
            // The parent is looked up through the label, so this comes before the label's own
            // destruction.
            if (iMustKillMyParent && text.transform().parent())
                engine::Destroy(&text.transform().parent()->object());
            engine::Destroy(&text);
        } else {
            text.SetActive(false);
            // Without the reset, a label shown again would still be past 10 and be hidden at its
            // next update.
            t = 0;
        }
    }
}

void TutorSc::Reflect(engine::TypeBuilder<TutorSc>& t) {
    t.Field("t", &TutorSc::t).Field("label", &TutorSc::label).Field("col", &TutorSc::col);
    t.Field("destroy", &TutorSc::destroy).Field("iMustKillMyParent", &TutorSc::iMustKillMyParent);
}

QUEN_REGISTER(TutorSc, engine::Behaviour);

}  // namespace game
