// When to show the loading notice.
#include "engine/app/LoadingNotice.h"

#include "engine/core/World.h"

namespace engine {

void LoadingNotice::AfterUpdate() {
    // A load that failed leaves nothing pending by the next frame; the next one is announced afresh.
    if (!World::Current().sceneLoadPending()) {
        announced_ = false;
        return;
    }
    if (announced_) return;
    announced_ = true;
    if (show) show();
}

void LoadingNotice::SceneUnloading() {
    if (announced_) {
        announced_ = false;
        return;
    }
    if (show) show();
}

}  // namespace engine
