// URLsManager: the singleton rule and the two links.
#include "game/core/URLsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

void URLsManager::Awake() {
    if (!instance) {
        object().world()->DontDestroyOnLoad(&object());
        instance = this;
    } else if (instance != this) {
        // The object is still being created, so it goes at the end of this frame; until then it
        // serves nothing, since instance stays the first manager.
        engine::Destroy(&object());
    }
}

void URLsManager::OnDestroy() {
    if (instance == this) instance.reset();
}

void URLsManager::OpenGameURL() {
    engine::Log::Info("GameURL");
    engine::Platform::OpenURL(gameURL);
}

void URLsManager::OpenFreeGamesURL() {
    engine::Log::Info("FreeGamesURL");
    engine::Platform::OpenURL(freeGamesURL);
}

void URLsManager::Reflect(engine::TypeBuilder<URLsManager>& t) {
    t.Field("gameURL", &URLsManager::gameURL).Field("freeGamesURL", &URLsManager::freeGamesURL);
    t.Method("OpenGameURL", &URLsManager::OpenGameURL)
        .Method("OpenFreeGamesURL", &URLsManager::OpenFreeGamesURL);
}

QUEN_REGISTER(URLsManager, engine::Behaviour);

}  // namespace game
