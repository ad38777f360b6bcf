// The baby template: an inactive owl that is marked as a baby, copied, and set back.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace game {

/// Marks the template's allyScript and tag for copying as a baby ("ally", isAlly and iAmYourChild
/// set), or sets it back to the recruitable owl it is between copies ("neutral", both clear).
void MarkBabyTemplate(engine::Object& babyTemplate, bool baby);

/// A copy of the template as it now stands, switched on. The template itself stays switched off, so
/// the tag searches for neutral owls never find it.
engine::Object* CopyBabyTemplate(const engine::Object& babyTemplate, engine::Vector3 position,
                                 engine::Quaternion rotation);

}  // namespace game
