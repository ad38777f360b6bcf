// DevelopmentBuildOnly: the release-build check.
#include "game/core/DevelopmentBuildOnly.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

// Removes its object in Awake in any build that is not a development build, and otherwise leaves
// the object untouched.
void DevelopmentBuildOnly::Awake() {
    if (!engine::Platform::IsDevelopmentBuild()) engine::Destroy(&object());
}

QUEN_REGISTER_PLAIN(DevelopmentBuildOnly, engine::Behaviour);

}  // namespace game
