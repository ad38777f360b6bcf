// BabyTemplate: marking and copying the baby template.
#include "game/flock/BabyTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/flock/allyScript.h"

namespace game {

// Breed calls this in a pair around the copy: true before it and false after it, so the baby
// carries the flags while the template ends up recruitable again.
void MarkBabyTemplate(engine::Object& babyTemplate, bool baby) {
    if (auto* script = babyTemplate.GetComponent<allyScript>()) {
        script->iAmYourChild = baby;
        script->isAlly = baby;
    }
    babyTemplate.tag = baby ? "ally" : "neutral";
}

engine::Object* CopyBabyTemplate(const engine::Object& babyTemplate, engine::Vector3 position,
                                 engine::Quaternion rotation) {
    engine::Object* baby = engine::Instantiate(babyTemplate, position, rotation);
    // The copy may be null, and that null reaches the caller.
    if (baby) baby->SetActive(true);
    return baby;
}

}  // namespace game
